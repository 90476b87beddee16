/*
 * Carries its owner along a straight line with a sine-shaped lift added, a step per Update. The
 * target's position is read once, when the hop begins, so later movement of the target is not
 * followed.
 */
#include "game/fighter/Hopper.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void Hopper::Attack(rf::Object* t, std::function<void()> cb) {
  if (hopping || !t) return;
  target.Reset(t);
  callback = std::move(cb);
  start_ = Owner()->Position();
  destination_ = t->Position();
  u_ = 0;
  hopping = true;
}

void Hopper::Update() {
  if (!hopping) return;
  rf::Vec2 p = rf::Vec2::Lerp(start_, destination_, u_);
  p.y += std::sin(u_ * 3.14159265f) * hopHeight;
  Owner()->SetPosition(p);
  u_ += fDuration > 0 ? rf::Time::DeltaTime() / fDuration : 2.0f;
  if (u_ > 1) {
    hopping = false;
    // The callback is moved out and `hopping` cleared first, so the callback itself may start
    // another hop.
    if (auto cb = std::move(callback)) cb();
  }
}

}  // namespace game
