#pragma once
// The --trace writer: one JSON object per line, flushed as it goes. Once open it records every
// scene load, every analytics event and every log line by itself; bus events are written by
// the game's dispatcher through Event().
#include <optional>
#include <string>
#include <string_view>

namespace rf {

class Trace {
 public:
  // Truncates and opens `path`; false (and a log line) when it cannot be written.
  static bool Open(const std::string& path);
  static void Close();
  static bool IsOpen();

  static void Event(std::string_view name, const std::optional<std::string>& payload);
  static void Analytics(std::string_view name);
  // A snapshot of a running system for tools: `payloadJson` must be one JSON value
  // (the battle writes {"view":...,"safe":...,"fighters":[...]} under the name "battle").
  static void State(std::string_view name, const std::string& payloadJson);

  // JSON string body escaping (no surrounding quotes).
  static std::string Escape(std::string_view text);
};

}  // namespace rf
