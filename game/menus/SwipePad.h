#pragma once
// An invisible area that turns a horizontal drag into one page step: a swipe to the left asks
// for the next page, to the right for the previous one. A short press does nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class SwipePad : public rf::Component, public rf::PointerHandler {
 public:
  static constexpr float kMinSwipe = 70;  // canvas units

  std::function<void()> onNext;
  std::function<void()> onPrevious;

  bool IsInteractable() const override { return IsActiveAndEnabled(); }
  void OnPointerUp(const rf::PointerEventData& e) override {
    float dx = e.position.x - e.pressPosition.x;
    if (dx <= -kMinSwipe && onNext) onNext();
    if (dx >= kMinSwipe && onPrevious) onPrevious();
  }
};

}  // namespace game
