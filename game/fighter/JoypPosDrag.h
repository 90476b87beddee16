#pragma once
// The drag area of the joystick-side switch: a pointer going down on it calls `cb`.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class JoypPosDrag : public rf::Component, public rf::PointerHandler {
 public:
  std::function<void()> cb;

  bool IsInteractable() const override { return IsActiveAndEnabled(); }
  void OnPointerDown(const rf::PointerEventData&) override {
    if (cb) cb();
  }
};

}  // namespace game
