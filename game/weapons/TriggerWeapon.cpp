/*
 * Tracks whether a hand may grab and sets how stiff its joint is, for player and enemy hands
 * alike. Awake finds the joint, the side and the owner's brain or control, and Start publishes the
 * player's hand to the pull guide and begins the first wait. From then on PickWeapon blocks the
 * hand, Freeze keeps it blocked for a while after a loss, and UnFreezeNow opens it early. The
 * blocked flag and the status object's bPicked are changed together in these steps, since the
 * pickup side reads only the latter.
 */
#include "game/weapons/TriggerWeapon.h"

#include "engine/core/Object.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/CacheAttack.h"
#include "game/fighter/EnemyBrain.h"
#include "game/fighter/FighterLayers.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/StatusDz.h"
#include "game/weapons/AIPickWeapon.h"
#include "game/weapons/PlayerWeaponPick.h"
#include "game/weapons/TriggerWPStatus.h"

namespace game {

void TriggerWeapon::Awake() {
  status = Owner()->GetComponent<TriggerWPStatus>();
  if (!status) status = Owner()->AddComponent<TriggerWPStatus>();
  if (auto* ragdoll = Owner()->GetComponentInParent<RagdollControl>()) {
    rf::Ref<RagdollControl> target(ragdoll);
    _ragdollCantro = [target](rf::Vec2 dir, bool real) {
      if (target) target->OnHit(dir, real);
    };
  }
  rf::Object* hand = Owner()->Parent();
  if (hand) {
    fj2d = hand->GetComponent<rf::FixedJoint>();
    // The weld may sit one level higher than the trigger's parent.
    if (!fj2d && hand->Parent()) fj2d = hand->Parent()->GetComponent<rf::FixedJoint>();
  }
  // Kept as the base value, because holding changes the joint's own frequency.
  if (fj2d) fFrequency = fj2d->Frequency();
  if (auto* side = Owner()->GetComponentInParent<StatusDz>()) classChar = side->classChar;
  if (classChar == ClassChar::Player) {
    if (auto* control = Owner()->GetComponentInParent<PlayerControl>()) {
      rf::Ref<PlayerControl> target(control);
      _UpdateRotateFast = [target] {
        if (target) target->CheckToIdle();
      };
    }
    status->bPicked = false;
  } else {
    if (auto* ai = Owner()->GetComponentInParent<EnemyBrain>()) {
      rf::Ref<EnemyBrain> target(ai);
      _UpdateRotateFast = [target] {
        if (target) target->PickWeapon();
      };
      auto* body = hand ? hand->GetComponent<rf::Rigidbody>() : nullptr;
      if (body) {
        auto* reach = hand->GetComponent<AIPickWeapon>();
        // Both hands' triggers can run this, so a reach component already on the hand is reused.
        if (!reach) reach = hand->AddComponent<AIPickWeapon>();
        reach->rg2d = body;
        reach->status = status;
        ai->RegisterAIPickWeapon(reach);
      }
    }
    status->bPicked = true;
  }
  Owner()->SetTag("posWeapon");
  Owner()->SetLayer(FighterLayers::WithDefault());
  blocked = true;
}

void TriggerWeapon::Start() {
  if (classChar == ClassChar::Player) {
    // The pull guide moves this object's body, so the weld's owner is preferred to the plain
    // parent.
    status->parentOfRg = fj2d ? fj2d->Owner() : Owner()->Parent();
    if (PlayerWeaponPick* guide = PlayerWeaponPick::Instance()) {  // none in a bare arena
      if (bLeft)
        guide->statusLeft = status;
      else
        guide->statusRight = status;
    }
    rf::Ref<TriggerWeapon> self(this);
    status->RegisterUnFreeze([self] {
      if (self) self->UnFreezeNow();
    });
  }
  StartRoutine(FindCacheAttack());
  StartRoutine(ReadyLater());
}

rf::Routine TriggerWeapon::FindCacheAttack() {
  // The attack component may be added to the hand part after this trigger starts, so the search
  // repeats each frame until it turns up.
  while (!cacheAttack) {
    if (Owner()->Parent()) cacheAttack = Owner()->Parent()->GetComponent<CacheAttack>();
    if (!cacheAttack) co_await rf::NextFrame{};
  }
}

rf::Routine TriggerWeapon::ReadyLater() {
  co_await rf::WaitForSecondsRealtime{kReadySeconds};
  ReadyCheck();
}

void TriggerWeapon::ReadyCheck() {
  blocked = false;
  if (status) status->bPicked = false;
}

void TriggerWeapon::PickWeapon() {
  if (_UpdateRotateFast) _UpdateRotateFast();
  blocked = true;
  if (status) status->bPicked = true;
  // Scaled from the stored base and not from the current value, so repeated grabs do not add up: a
  // base of 5 gives 20 each time.
  if (fj2d) fj2d->SetFrequency(fFrequency * kHoldFrequencyFactor);
}

void TriggerWeapon::Freeze() {
  blocked = true;
  if (status) status->bPicked = true;
  // Undoes the stiffening from PickWeapon at once, while the block itself lasts until FreezeFor
  // ends.
  if (fj2d) fj2d->SetFrequency(fFrequency);
  StartRoutine(FreezeFor(classChar == ClassChar::Player ? kPlayerFreezeSeconds : kEnemyFreezeSeconds));
}

rf::Routine TriggerWeapon::FreezeFor(float seconds) {
  co_await rf::WaitForSeconds{seconds};
  if (bUnFreezeNow) {
    // The hand was freed early (and may hold another weapon by now): leave it as it is.
    bUnFreezeNow = false;
    co_return;
  }
  blocked = false;
  if (status) status->bPicked = false;
}

void TriggerWeapon::UnFreezeNow() {
  // This also stops the first wait of ReadyLater, which is no longer needed because the hand is
  // opened below.
  StopAllRoutines();
  // The hand part's attack may still be unknown when this comes early.
  if (!cacheAttack) StartRoutine(FindCacheAttack());
  bUnFreezeNow = true;
  blocked = false;
  if (status) status->bPicked = false;
}

rf::Vec2 TriggerWeapon::GripLocalPosition() const {
  rf::Vec2 local = Owner()->LocalPosition();
  if (auto* circle = Owner()->GetComponent<rf::CircleCollider>()) {
    // The collider's offset is in the trigger's own space, so it is turned by the trigger's
    // rotation before being added. An offset of (1, 0) on a trigger turned 90 degrees adds about
    // (0, 1).
    local = local + rf::Rotate(circle->Offset(), Owner()->LocalRotation());
  }
  return local;
}

}  // namespace game
