#pragma once
// What the back key (Escape on a desktop, the phone's back key) does while this object is
// active: it presses `button` as a tap would (only while the button is interactable), or runs
// `action`. The front-most handler of the loaded scenes answers: the last one in hierarchy
// order (scenes in load order, the persistent scene last), which is the order the UI draws,
// so the pop-up on top closes before anything under it.
#include <functional>

#include "engine/core/Component.h"

namespace rf {

class Button;

class BackHandler : public Component {
 public:
  Button* button = nullptr;
  std::function<void()> action;

  // Whether this handler can answer now.
  bool Ready() const;
  // Answers the back key; false when it could not.
  bool Handle();

  // The front-most handler that is ready answers; false when none did. The UI router calls it
  // when the back key goes down.
  static bool HandleBack();
  // The handler that would answer now, or nullptr.
  static BackHandler* Front();
  static constexpr const char* kKeyName = "Escape";
};

}  // namespace rf
