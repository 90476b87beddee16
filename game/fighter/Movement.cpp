/*
 * Drives the fighter's root body through velocity, rotation and torque calls. Start derives an
 * enemy's move speed from its SPD stat, while other fighters get theirs through ChangeMoveSpeed.
 * UpdateRotate and the RotateFast routine both ease toward AngleOriginal, and bUpdateFast keeps
 * the first one out while the second runs.
 */
#include "game/fighter/Movement.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/ConfigBase.h"
#include "game/fighter/CharacterConfig.h"
#include "game/fighter/StatusDz.h"

namespace game {

float Movement::DeltaAngle(float from, float to) {
  // The remainder keeps its sign and stays within 360 either way, so one correction is enough: 350
  // to 10 gives -340, then 20; 0 to 270 gives 270, then -90.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

void Movement::Awake() { rg2d = Owner()->GetComponent<rf::Rigidbody>(); }

void Movement::Start() {
  if (rg2d && centerOfMass) rg2d->SetCenterOfMass(centerOfMass->LocalPosition());
  AngleOriginal = 0;
  auto* status = Owner()->GetComponent<StatusDz>();
  auto* config = Owner()->GetComponent<CharacterConfig>();
  if (status && config && status->classChar == ClassChar::Enemy) {
    float s = config->format.SPD.Value;
    // A stat of 100 or more is scaled down first: 150 counts as 1.5, while 1.5 is used as it is.
    if (s >= 100) s /= 100;
    moveSpeed = s * ConfigBase::speedMove;
  }
}

void Movement::Update() {
  if (rg2d) angleVelocity = std::fabs(rg2d->AngularVelocity());
}

void Movement::Move(rf::Vec2 direction) {
  if (bStun || !rg2d) return;
  if (smoothness < 1) smoothness += 0.5f;
  rg2d->SetVelocity(direction * moveSpeed);
}

void Movement::RotateAngle(float angle) {
  if (!rg2d) return;
  float current = rg2d->Rotation();
  float step = ConfigBase::speedRotation * rf::Time::DeltaTime();
  float delta = DeltaAngle(current, angle);
  // Clamping the difference also prevents overshoot: once less than one step remains, the body
  // lands exactly on the angle.
  rg2d->MoveRotation(current + rf::Clamp(delta, -step, step));
}

void Movement::UpdateRotate(float deltatime) {
  if (bUpdateFast || !rg2d) return;
  float current = rg2d->Rotation();
  float t = rf::Clamp01(deltatime * ConfigBase::speedRo_Stand);
  rg2d->MoveRotation(current + DeltaAngle(current, AngleOriginal) * t);
}

void Movement::UpdateRotateFast(std::function<void()> cb) {
  // Set before the routine starts, so UpdateRotate stops competing for the rotation at once.
  bUpdateFast = true;
  StartRoutine(RotateFast(std::move(cb)));
}

rf::Routine Movement::RotateFast(std::function<void()> cb) {
  double start = rf::Time::GameTime();
  while (rf::Time::GameTime() - start <= kFastUprightSeconds) {
    if (rg2d) {
      float current = rg2d->Rotation();
      // A share of the remaining angle per frame: at 0.02 s it is 0.36, so 50 degrees off becomes
      // 32.
      float t = rf::Clamp01(rf::Time::DeltaTime() * kFastUprightFactor);
      rg2d->MoveRotation(current + DeltaAngle(current, AngleOriginal) * t);
    }
    co_await rf::NextFrame{};
  }
  rf::Log::Info("_UpdateRotateFast Done!");
  // The callback runs with bUpdateFast still set; the flag falls a frame later.
  if (cb) cb();
  co_await rf::NextFrame{};
  bUpdateFast = false;
}

void Movement::ResetVelocity() {
  if (bStun || !rg2d) return;
  rg2d->SetVelocity({});
  rg2d->SetAngularVelocity(0);
  smoothness = 0;
}

void Movement::ResetAngularVelocity() {
  if (bStun || !rg2d) return;
  rg2d->SetAngularVelocity(0);
}

void Movement::Rotate(float direction) {
  if (!IsActiveAndEnabled() || !rg2d) return;
  rg2d->AddTorque(direction * kTorque);
}

}  // namespace game
