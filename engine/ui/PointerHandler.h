#pragma once
// What a component implements to receive pointer presses routed by rf::UiRouter. A press
// goes to the first enabled handler on the topmost raycast widget under the pointer or on its
// ancestors; when that handler is not interactable the press is swallowed (nothing under it
// gets it). Implementations are Components (Button, Toggle, Slider, the joystick).
#include "engine/core/Math.h"

namespace rf {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // canvas units
  Vec2 pressPosition;  // where this pointer went down
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool IsInteractable() const = 0;
  // The pointer went down on this handler (only when interactable).
  virtual void OnPointerDown(const PointerEventData&) {}
  // Every frame while a pointer that went down here is held, wherever it is, and once more
  // where it comes up, just before OnPointerUp.
  virtual void OnPointerDrag(const PointerEventData&) {}
  // That pointer went up (anywhere), or the press ended because this handler's object was
  // deactivated or the handler disabled meanwhile (then no click follows).
  virtual void OnPointerUp(const PointerEventData&) {}
  // It went up over this same handler, which is still interactable.
  virtual void OnPointerClick(const PointerEventData&) {}
  // The mouse moved onto / off this handler (no hover for touches).
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  // Draw-time look for the widgets of the same object: a colour multiplier and a scale
  // about the object's position.
  virtual Color CurrentTint() const { return {}; }
  virtual float CurrentPressScale() const { return 1; }
};

}  // namespace rf
