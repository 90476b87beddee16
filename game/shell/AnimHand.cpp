/*
 * Alternates two objects on a real-time delay; each enable starts over with the first one shown,
 * and disabling stops the running swap.
 */
#include "game/shell/AnimHand.h"

#include "engine/core/Object.h"

namespace game {

void AnimHand::OnEnable() {
  bShow = true;
  Apply();
  StartRoutine(Swap());
}

void AnimHand::OnDisable() { StopAllRoutines(); }

void AnimHand::Apply() {
  if (rects[0]) rects[0]->SetActive(bShow);
  if (rects[1]) rects[1]->SetActive(!bShow);
}

rf::Routine AnimHand::Swap() {
  for (;;) {
    co_await rf::WaitForSecondsRealtime{fDelay};
    bShow = !bShow;
    Apply();
  }
}

}  // namespace game
