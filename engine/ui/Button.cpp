/*
 * Turns routed pointer calls into the button's signals; a pointer click goes through Click(), so
 * both paths share its check.
 */
#include "engine/ui/Button.h"

namespace rf {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData& e) {
  Selectable::OnPointerUp(e);
  onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace rf
