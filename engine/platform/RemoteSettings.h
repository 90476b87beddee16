#pragma once
// Remote settings: switches that can change without a release. Locally they come from a JSON
// object in a file beside the profile ("remote_settings.json"); Fetch() reads it and, when it
// parses, tells every listener that values have arrived. A file that is absent changes nothing;
// one that does not parse logs one line naming the file and line and changes nothing.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Connection.h"

namespace rf {

class RemoteSettings {
 public:
  static constexpr const char* kFileName = "remote_settings.json";

  static void SetFile(std::string path);
  static const std::string& File();

  using Listener = std::function<void()>;
  // The listener hears every fetch that brings values until the connection goes.
  [[nodiscard]] static Connection AddListener(Listener listener);

  // Reads the file; true when values arrived (listeners were called).
  static bool Fetch();
  // The values that arrived last; `fallback` when absent or of another type (logged).
  static bool GetBool(std::string_view key, bool fallback);
  static int GetInt(std::string_view key, int fallback);
  static std::string GetString(std::string_view key, std::string_view fallback);

  // No file, no values, no listeners (tests).
  static void Reset();
};

}  // namespace rf
