#include "game/fighter/WeaponPlayerCantro.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

constexpr float kMotorTorque = 10000;
constexpr double kMinSwingSeconds = 0.1;  // game time before a limit counts
// A hinge counts as at its limit within this many degrees (the solver stops just short).
constexpr float kLimitSlack = 1.0f;

bool AtLower(const rf::HingeJoint& h) { return h.JointAngle() <= h.LowerLimit() + kLimitSlack; }
bool AtUpper(const rf::HingeJoint& h) { return h.JointAngle() >= h.UpperLimit() - kLimitSlack; }

}  // namespace

void WeaponPlayerCantro::Awake() {
  if (!instance) instance.Reset(this);
}

void WeaponPlayerCantro::Attack() {
  rf::HingeJoint* left = hj2ds[0];
  rf::HingeJoint* right = hj2ds[1];
  if (!left && !right) return;
  int arm = right ? 1 : 0;
  if (left && right && target) {
    rf::Vec2 t = target->Position();
    float dl = rf::Vec2::Distance(left->Owner()->Position(), t);
    float dr = rf::Vec2::Distance(right->Owner()->Position(), t);
    arm = dl < dr ? 0 : 1;  // the left arm only when strictly nearer
  } else if (left && !right) {
    arm = 0;
  }
  iLeft = arm;
  StopAllRoutines();
  StartRoutine(Swing(arm));
}

rf::Routine WeaponPlayerCantro::Swing(int arm) {
  rf::Ref<rf::HingeJoint> hinge(hj2ds[static_cast<size_t>(arm)]);
  if (!hinge) co_return;
  swinging = true;
  hinge->SetMaxMotorTorque(kMotorTorque);
  hinge->SetMotorSpeed(-ATKSpeed);
  hinge->SetUseMotor(true);
  // Plain frame loops rather than WaitUntil: a condition that captures handles, awaited as a
  // temporary, is destroyed twice by this compiler's coroutines.
  double start = rf::Time::GameTime();
  while (hinge && !hinge->IsBroken() &&
         !(rf::Time::GameTime() - start >= kMinSwingSeconds && AtLower(*hinge.Get()))) {
    co_await rf::NextFrame{};
  }
  if (!hinge || hinge->IsBroken()) {
    swinging = false;
    co_return;
  }
  if (auto* body = hinge->Owner()->GetComponent<rf::Rigidbody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity(0);
  }
  hinge->SetMotorSpeed(ATKSpeed);
  start = rf::Time::GameTime();
  while (hinge && !hinge->IsBroken() &&
         !(rf::Time::GameTime() - start >= kMinSwingSeconds && AtUpper(*hinge.Get()))) {
    co_await rf::NextFrame{};
  }
  if (hinge) hinge->SetUseMotor(false);
  swinging = false;
}

}  // namespace game
