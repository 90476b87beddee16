/*
 * Drives the spinning charge: SetUp stores the enemy and picks the spin direction, LastHit fixes
 * the start and end points and starts the countdown, and Update pushes the body each frame until
 * time runs out. SetUp has to come first, because LastHit reads the enemy it stored.
 */
#include "game/skills/RotateSkill.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/shell/RequireService.h"
#include "game/skills/CinematicLastHit.h"

namespace game {

void RotateSkill::SetUp(rf::Object* t) {
  _enemy.Reset(t);
  angle = t && t->Position().x > Owner()->Position().x ? 1.0f : -1.0f;
}

void RotateSkill::LastHit() {
  from_ = Owner()->Position();
  // Without an enemy both points coincide, so Update finds length 0 and applies torque but no
  // push.
  to_ = _enemy ? _enemy->Position() : from_;
  left_ = duration;
  running_ = true;
}

void RotateSkill::Update() {
  if (!running_) return;
  left_ -= rf::Time::DeltaTime();
  if (auto* body = Owner()->GetComponent<rf::Rigidbody>()) {
    rf::Vec2 d = to_ - from_;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    body->AddTorque(fSpeed * angle);
    if (length > 0) body->AddForce(d * (fPower / length));
  }
  if (left_ > 0) return;
  running_ = false;
  CinematicLastHit* sequence = RequireService(cinematic.Get(), "RotateSkill", "CinematicLastHit");
  if (!sequence) return;
  sequence->EndLastHit();
  // The charge itself ends nothing; the beaten body falls and the fight is won here.
  sequence->BreakBody();
}

}  // namespace game
