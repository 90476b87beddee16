#pragma once
// Interface sounds by name ("Click", "UI_Back", "UI_AddGold", ...). The screens ask for a sound
// here; the interface sound player installs itself as the sink when it exists. Until one does,
// a request goes nowhere, and a screen never waits for a sound.
#include <functional>
#include <string_view>

namespace game {

class UiSound {
 public:
  using Sink = std::function<void(std::string_view name)>;

  static void Play(std::string_view name);
  // Replaces the sink; an empty one drops every request.
  static void SetSink(Sink sink);
  // No sink (a new process, tests).
  static void Reset();
};

}  // namespace game
