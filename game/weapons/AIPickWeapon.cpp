/*
 * Moves a hand body toward a point in frame-sized steps.
 */
#include "game/weapons/AIPickWeapon.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace game {

rf::Vec2 AIPickWeapon::StepToward(rf::Vec2 from, rf::Vec2 to, float maxStep) {
  rf::Vec2 d = to - from;
  float length = d.Length();
  // Landing exactly on `to` prevents overshoot. Otherwise, from (0, 0) to (3, 4) with maxStep 1
  // gives (0.6, 0.8).
  if (length <= maxStep || length == 0) return to;
  return from + d * (maxStep / length);
}

void AIPickWeapon::MoveRotation(rf::Vec2 target, float speed) {
  if (!rg2d) return;
  rg2d->MovePosition(StepToward(rg2d->Position(), target, speed * rf::Time::DeltaTime()));
}

}  // namespace game
