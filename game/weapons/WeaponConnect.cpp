/*
 * Runs the swinging head of a chained weapon as a follower of the weapon's root. A hand touching
 * the head is passed to the root, which calls back PickWP during the grab and WeaponReady once the
 * weapon is welded in. Sleep returns the head and its links to a carried, motionless state, both
 * at start and after a drop. While asleep, the stored poses are put back on every update and
 * physics step.
 */
#include "game/weapons/WeaponConnect.h"

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/CacheAttack.h"
#include "game/fighter/CacheCollision.h"
#include "game/shell/AudioManager.h"
#include "game/shell/TaskUtil.h"
#include "game/weapons/RopeConnect.h"
#include "game/weapons/WeaponClash.h"
#include "game/weapons/WeaponControl.h"
#include "game/weapons/WeaponPick.h"

namespace game {

void WeaponConnect::Awake() {
  localOriginalPos = Owner()->LocalPosition();
  if (!rg2d) rg2d = Owner()->GetComponent<rf::Rigidbody>();
  if (!cacheATK) cacheATK = Owner()->GetComponent<CacheAttack>();
  if (!cacheATK) cacheATK = Owner()->AddComponent<CacheAttack>();
  if (!cacheCollision) cacheCollision = Owner()->GetComponent<CacheCollision>();
  if (!cacheCollision) cacheCollision = Owner()->AddComponent<CacheCollision>();
  rf::Object* rootObject = Owner()->Parent();
  // The search starts at the parent and climbs, so the links between head and root do not matter.
  // Without a root, Connect stays empty and touches are ignored.
  WeaponControl* root = rootObject ? rootObject->GetComponentInParent<WeaponControl>() : nullptr;
  if (root) {
    rf::Ref<WeaponControl> target(root);
    Connect = [target](TriggerWeapon* trigger) {
      if (target) target->PickWeapon(trigger);
    };
  }
}

void WeaponConnect::Start() {
  rf::Ref<WeaponConnect> self(this);
  cacheATK->onAttack = [self](rf::Vec2 dir) {
    if (self) self->OnAttack(dir);
  };
  Sleep();
}

void WeaponConnect::PickWeapon(TriggerWeapon* trigger) {
  if (!bPicked && Connect) Connect(trigger);
}

void WeaponConnect::PickWP(CacheAttack* AT) {
  bPicked = true;
  if (AT) {
    // Copies the values the root has already worked out, weapon bonus included, so the root must
    // set its own attack first.
    cacheATK->ATK = AT->ATK;
    cacheATK->tBodyT = AT->tBodyT;
  }
}

void WeaponConnect::RestorePose() {
  Owner()->SetLocalPosition(localOriginalPos);
  Owner()->SetLocalRotation(localQuaReady);
  if (rg2d) {
    rg2d->SetVelocity({});
    rg2d->SetAngularVelocity(0);
  }
}

void WeaponConnect::FixedUpdate() { HoldAsleep(); }
void WeaponConnect::Update() { HoldAsleep(); }

void WeaponConnect::HoldAsleep() {
  if (!asleep_) return;
  // The links are put back before the head, and both have their velocities cleared so that nothing
  // builds up while they are carried.
  for (RopeConnect* rope : ropes) {
    if (rope) rope->Restore();
  }
  RestorePose();
}

void WeaponConnect::Sleep() {
  asleep_ = true;
  if (auto* pick = Owner()->GetComponent<WeaponPick>()) pick->Freeze();
  // OnCollisionEnter returns early on this flag, and WeaponReady is what lowers it again.
  cacheCollision->collisioned = true;  // no clashes while loose
  rf::Ref<WeaponConnect> self(this);
  cacheCollision->onCollision = [self](rf::Vec2 dir) {
    if (self) self->OnAttack(dir);
  };
  bPicked = false;
  if (rg2d) rg2d->SetBodyType(rf::RigidbodyType::Kinematic);
  RestorePose();
  if (fj2d) fj2d->SetEnabled(false);
  for (RopeConnect* rope : ropes) {
    if (rope) rope->Sleep();
  }
}

void WeaponConnect::WeaponReady(ClassChar classC) {
  asleep_ = false;
  classChar = classC;
  cacheATK->hited = false;
  for (RopeConnect* rope : ropes) {
    if (rope) rope->Ready();
  }
  RestorePose();
  if (rg2d) rg2d->SetBodyType(rf::RigidbodyType::Dynamic);
  cacheCollision->collisioned = false;
  // The weld comes on last, when links and head are back at their stored poses, so it does not tug
  // at parts still out of place.
  if (fj2d) fj2d->SetEnabled(true);
}

void WeaponConnect::ChangeLayer(int layer, const std::string& tagg, const std::string& antiTag) {
  Owner()->SetTag(tagg);
  _Antitag = antiTag;
  for (rf::Object* part : parts) WeaponControl::SetLayerRecursive(part, layer);
}

void WeaponConnect::SetCollisionGroup(int group) {
  if (rg2d) rg2d->SetCollisionGroup(group);
  for (RopeConnect* rope : ropes) {
    if (rope && rope->rg2d) rope->rg2d->SetCollisionGroup(group);
  }
}

void WeaponConnect::OnAttack(rf::Vec2 dir) {
  if (rg2d) rg2d->AddForce(dir * kPushForce);
}

void WeaponConnect::OnCollisionEnter(const rf::Collision& collision) {
  // The latch outlives the flag: once a contact has seen the battle end, this head ignores later
  // ones even if bEndWeapon is cleared.
  if (PlayerLogic::bEndWeapon) contactsOff_ = true;
  if (contactsOff_) return;
  if (!bPicked || cacheCollision->collisioned) return;
  std::optional<WeaponClash> clash = ReadClash(collision, *Owner(), _Antitag, *cacheCollision);
  if (!clash) return;
  // The head is driven on toward what it hit, while the root recoils from it.
  OnAttack(clash->normal);
  ApplyClash(*clash, classChar, WeaponControl::kBodyClashPush);
  ResetClashLater(this, *cacheCollision, kClashResetSeconds);
}

}  // namespace game
