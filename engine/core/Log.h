#pragma once
// The game's log: one line per message, delivered to every sink in order.
// The console sink is on by default; tests mute it and capture lines instead.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Connection.h"

namespace rf {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // The sink hears every line until the connection goes.
  [[nodiscard]] static Connection AddSink(Sink sink);

  // Lines below this level are not printed to the console (they still reach the sinks).
  static void SetConsoleLevel(LogLevel level);
  static void SetConsoleEnabled(bool enabled);
};

// Collects every line written while it lives, and keeps them off the console; for tests that
// assert on expected errors.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  // Number of captured lines that contain `fragment`.
  int Count(std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  Connection sink_;
};

}  // namespace rf
