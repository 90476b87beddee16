/*
 * Holds an on/off state and mirrors it onto the graphic's active flag before listeners hear of the
 * change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"

namespace rf {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

bool Toggle::Click() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::OnPointerClick(const PointerEventData&) { Click(); }

void Toggle::ShowGraphic() {
  // Without a graphic the state still changes; just this display step is skipped.
  if (Object* g = graphic.Get()) g->SetActive(isOn_);
}

}  // namespace rf
