/*
 * Enabling locks the button and restarts an unscaled timer; the first Update past `duration`
 * unlocks it, and bCheck then makes later updates return early.
 */
#include "game/shell/UILoadingCantro.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace game {

void UILoadingCantro::OnEnable() {
  if (btn) btn->interactable = false;
  timer = 0;
  bCheck = false;
}

void UILoadingCantro::Update() {
  if (bCheck) return;
  timer += rf::Time::UnscaledDeltaTime();
  if (timer > duration) {
    bCheck = true;
    if (btn) btn->interactable = true;
  }
}

void UILoadingCantro::Hide() { Owner()->SetActive(false); }

}  // namespace game
