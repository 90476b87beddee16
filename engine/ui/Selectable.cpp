/*
 * Counts the pointers holding a control down and remembers hover; the tint and press scale that
 * widgets draw with are derived from these on each call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace rf {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableFor(*Owner());
}

void Selectable::OnPointerDown(const PointerEventData&) { ++pressCount_; }

void Selectable::OnPointerUp(const PointerEventData&) {
  // A release can still arrive after OnDisable has cleared the count; going to -1 would make the
  // next press invisible.
  if (pressCount_ > 0) --pressCount_;
}

Color Selectable::CurrentTint() const {
  if (!IsInteractable()) return disabledColor;
  if (IsPressed()) return pressedColor;
  if (hovered_) return highlightedColor;
  return normalColor;
}

float Selectable::CurrentPressScale() const { return IsPressed() && IsInteractable() ? pressScale : 1; }

void Selectable::OnDisable() {
  pressCount_ = 0;
  hovered_ = false;
}

}  // namespace rf
