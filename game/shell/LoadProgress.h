#pragma once
// The progress texts of scene loads, shared by the loading scene and the global manager.
#include <string>

namespace game {

struct LoadProgress {
  static constexpr const char* kStart = "Loading...";
  static constexpr const char* kComplete = "Load complete.";
  static constexpr const char* kReady = "Loading ready for activation, Press any key to continue";

  // "Loading: 45%" for a progress of 0.45.
  static std::string Percent(float progress);
  // Logs `text` when it differs from `last`, and remembers it.
  static void LogIfChanged(const std::string& text, std::string& last);
};

}  // namespace game
