#pragma once
// A button: onClick runs when a pointer goes down and comes up on it while it is
// interactable; Click() does the same from code. onPress / onRelease bracket a press (for
// press effects and sounds); a button that is not interactable gets neither.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace rf {

class Button : public Selectable {
 public:
  Signal<> onClick;
  Signal<> onPress;
  Signal<> onRelease;

  // Runs onClick when the button is interactable (active, enabled, interactable, not turned
  // off by a CanvasGroup); returns whether it did.
  bool Click();

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace rf
