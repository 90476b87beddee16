/*
 * Switches the images of a level pip between plain, lit and blinking; Clear, Light and SetCurrent
 * pick the look, and Update acts only while it blinks.
 */
#include "game/economy/BoxUpgrade.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void BoxUpgrade::ShowImages(bool active, bool effect) {
  if (imgbg) imgbg->Owner()->SetActive(true);
  if (imgActive) imgActive->Owner()->SetActive(active);
  if (imgEffect) imgEffect->Owner()->SetActive(effect);
}

void BoxUpgrade::Clear() {
  isCurrent = false;
  bCurrent = false;
  ShowImages(false, false);
}

void BoxUpgrade::Light() {
  isCurrent = false;
  bCurrent = false;
  ShowImages(true, false);
}

void BoxUpgrade::SetCurrent() {
  isCurrent = true;
  bCurrent = false;
  timer_ = 0;
  ShowImages(true, false);
}

// A blinking pip does not count, even while its lit image shows.
bool BoxUpgrade::Lit() const { return !isCurrent && imgActive && imgActive->Owner()->ActiveSelf(); }

void BoxUpgrade::Update() {
  if (!isCurrent) return;
  timer_ += rf::Time::DeltaTime();
  if (timer_ < duration) return;
  // Keeps the overshoot so the rhythm holds: 0.17 against 0.15 leaves 0.02.
  timer_ -= duration;
  bCurrent = !bCurrent;
  ShowImages(!bCurrent, bCurrent);
}

}  // namespace game
