/*
 * Pushes the body when a tagged object stays in the trigger, then ignores contacts until a
 * scheduled callback clears attacked. Untagged contacts return early and do not use up the strike.
 */
#include "game/fighter/TriggerAttack.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/ConfigBase.h"
#include "game/shell/TaskUtil.h"

namespace game {

void TriggerAttack::Awake() {
  if (!rg2d) rg2d = Owner()->GetComponentInParent<rf::Rigidbody>();
}

void TriggerAttack::OnTriggerStay(rf::Collider* other) {
  if (attacked || !other || !rg2d || !posAT[0] || !posAT[1]) return;
  rf::Object* o = other->Owner();
  if (!o->CompareTag("Defence") && !o->CompareTag("Semi") && !o->CompareTag("Attack")) return;
  rf::Vec2 c = o->Position();
  // With the contact at (0, 0) and points at (1, 0) and (3, 4), the distances are 1 and 5, so the
  // second is chosen and the direction is (0.6, 0.8). A tie takes the first.
  rf::Object* farther =
      rf::Vec2::Distance(posAT[0]->Position(), c) >= rf::Vec2::Distance(posAT[1]->Position(), c) ? posAT[0]
                                                                                                 : posAT[1];
  rf::Vec2 direction = (farther->Position() - c).Normalized();
  // A force relative to the body: given in its own frame, turned with it.
  rg2d->AddForce(rf::Rotate(direction * (ConfigBase::forceAttack * ratio), rg2d->Rotation()));
  attacked = true;
  TaskUtil::ScheduleWithTimeScale(
      this, [this] { attacked = false; }, ConfigBase::delayAttack);
}

}  // namespace game
