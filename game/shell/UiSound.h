#pragma once
// Interface sounds by name ("Click", "UI_Back", "UI_AddGold", ...): the screens ask here, and
// the request goes to the interface sound player (AudioUIManager). A sink set here takes the
// requests instead (tests listen with one); a screen never waits for a sound.
#include <functional>
#include <string_view>

namespace game {

class UiSound {
 public:
  using Sink = std::function<void(std::string_view name)>;

  static void Play(std::string_view name);
  // Replaces the interface sound player; an empty sink gives the requests back to it.
  static void SetSink(Sink sink);
  // Back to the interface sound player (a new process, tests).
  static void Reset();
};

}  // namespace game
