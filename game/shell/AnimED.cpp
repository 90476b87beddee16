#include "game/shell/AnimED.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

void AnimED::Awake() {
  if (!imgEffect) imgEffect = Owner()->GetComponent<rf::Image>();
  if (imgEffect) bActive = imgEffect->Enabled();
}

void AnimED::OnEnable() { StartRoutine(Blink()); }

void AnimED::OnDisable() { StopAllRoutines(); }

rf::Routine AnimED::Blink() {
  for (;;) {
    co_await rf::WaitForSecondsRealtime{delay};
    bActive = !bActive;
    // Only the image's drawing is switched: the object stays active, so this keeps running
    // even when the image sits on the same object.
    if (imgEffect) imgEffect->SetEnabled(bActive);
  }
}

}  // namespace game
