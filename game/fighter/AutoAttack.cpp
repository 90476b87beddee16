/*
 * Runs an arm strike as a cycle between a passive and an active state. A trigger contact starts
 * it, Update steers the body to the marker while active, and the Strike routine ends the strike
 * and then the rest. Two flags guard the cycle: active_ covers the flight alone, attacked covers
 * flight and rest.
 */
#include "game/fighter/AutoAttack.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/StatusDz.h"
#include "game/shell/TaskUtil.h"

namespace game {

void AutoAttack::Awake() {
  rg2d = Owner()->GetComponent<rf::Rigidbody>();
  fixedJoint2D = Owner()->GetComponent<rf::FixedJoint>();
}

rf::Object* AutoAttack::ConnectedObject() const {
  rf::Rigidbody* connected = fixedJoint2D ? fixedJoint2D->ConnectedBody() : nullptr;
  // Falls back to tArm when there is no joint or the joint has no connected body.
  return connected ? connected->Owner() : tArm;
}

void AutoAttack::Start() {
  status = Owner()->GetComponentInParent<StatusDz>();
  config = AutoAttackConfig::Load();
  if (tArm) Owner()->SetParent(tArm, true);
  if (rf::Object* connected = ConnectedObject()) Owner()->SetParent(connected, true);
  // Taken after the body has its final parent, as GoPassive puts it back to this local position.
  localPos = Owner()->LocalPosition();
  GoPassive();
}

void AutoAttack::GoPassive() {
  active_ = false;
  if (fixedJoint2D) fixedJoint2D->SetEnabled(false);
  if (rg2d) rg2d->SetBodyType(rf::RigidbodyType::Kinematic);
  if (rf::Object* connected = ConnectedObject()) Owner()->SetParent(connected, false);
  Owner()->SetLocalPosition(localPos);
}

void AutoAttack::Update() {
  if (active_) {
    if (rg2d && LocalTarget) {
      rf::Vec2 p = rg2d->Position();
      rf::Vec2 to = LocalTarget->Position() - p;
      float step = config.speedMultiplier * rf::Time::DeltaTime();
      // Within one step of the target it goes exactly there and cannot overshoot: with a step of
      // 0.2 and 0.15 left, it lands on the marker.
      rg2d->MovePosition(to.Length() <= step ? LocalTarget->Position() : p + to.Normalized() * step);
    }
  } else {
    // Kinematic bodies do not follow their parent object: keep it at its rest spot.
    Owner()->SetLocalPosition(localPos);
  }
}

void AutoAttack::OnTriggerStay(rf::Collider* other) {
  // Contacts keep arriving while parts overlap, so this drops them during the strike and the rest.
  if (attacked || active_ || !other || !other->Owner()->CompareTag("Defence")) return;
  rf::Vec2 spot = other->Owner()->Position();
  if (rf::Vec2::Distance(Owner()->Position(), spot) < config.rangeAttack) return;
  active_ = true;
  if (fixedJoint2D) fixedJoint2D->SetEnabled(true);
  if (rg2d) rg2d->SetBodyType(rf::RigidbodyType::Dynamic);
  if (status) Owner()->SetParent(status->Owner(), true);
  if (LocalTarget) {
    // Detached from its parent, the marker stays at the spot while the fighter moves.
    LocalTarget->SetParent(nullptr, true);
    LocalTarget->SetPosition(spot);
  }
  attacked = true;
  StartRoutine(Strike());
}

rf::Routine AutoAttack::Strike() {
  co_await rf::WaitForSeconds{kActiveSeconds};
  GoPassive();
  // The rest counts from the end of the flight, so the next strike can start 0.25 s plus
  // delayAttack after this one began.
  co_await rf::WaitForSeconds{config.delayAttack};
  attacked = false;
}

void AutoAttack::AttackForce(rf::Vec2 direction) {
  if (rg2d) rg2d->AddForce(rf::Rotate(direction.Normalized() * config.forceAttack, rg2d->Rotation()));
  TaskUtil::ScheduleWithTimeScale(
      this, [this] { attacked = false; }, config.delayAttack);
}

}  // namespace game
