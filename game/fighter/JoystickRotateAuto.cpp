/*
 * Sweeps the pivot a fixed step per frame, pauses at the end, then flips direction and starts
 * again from `zMin`, while a second object trails behind it.
 */
#include "game/fighter/JoystickRotateAuto.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/fighter/Movement.h"

namespace game {

void JoystickRotateAuto::Start() {
  ztemp = zMin;
  count = 0;
  wait_ = 0;
}

void JoystickRotateAuto::Update() {
  if (!pivot) return;
  if (wait_ > 0) {
    wait_ -= rf::Time::UnscaledDeltaTime();
    if (wait_ <= 0) {
      isLeft = !isLeft;
      ztemp = zMin;
    }
  } else {
    float direction = isLeft ? -1.0f : 1.0f;
    ztemp += speedRo * direction;
    // Clamping makes the last step land exactly on the limit, which the end test below relies on.
    ztemp = isLeft ? rf::Clamp(ztemp, -zMax, zMin) : rf::Clamp(ztemp, zMin, zMax);
    pivot->SetLocalRotation(ztemp);
    if (std::fabs(ztemp) >= zMax) {
      ++count;
      if (count == 2 && rectButton) rectButton->SetActive(true);
      wait_ = kPauseSeconds;
    }
  }
  if (pivotSync) {
    float current = pivotSync->LocalRotation();
    // At smoothness 5 and a 0.02 s frame, the follower covers a tenth of the remaining angle.
    float t = rf::Clamp01(fSmoothnes * rf::Time::DeltaTime());
    pivotSync->SetLocalRotation(current + Movement::DeltaAngle(current, pivot->LocalRotation()) * t);
  }
}

}  // namespace game
