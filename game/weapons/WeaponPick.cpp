/*
 * Turns a touch between a loose weapon and a hand trigger into one grab. TryGrab tells the hand
 * first, then the weapon part, and the picked flag blocks further grabs until Freeze clears it.
 */
#include "game/weapons/WeaponPick.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/data/WeaponData.h"
#include "game/weapons/CacheWeapon.h"
#include "game/weapons/TriggerWeapon.h"
#include "game/weapons/WeaponConnect.h"
#include "game/weapons/WeaponControl.h"

namespace game {

void WeaponPick::Awake() {
  if (bOfConnect) cacheWP = Owner()->GetComponent<CacheWeapon>();
}

void WeaponPick::Start() {
  // Every weapon that starts makes grabbing possible again, for all weapons.
  WeaponData::bWeaponAvailaible = true;
  picked = false;
  if (!cacheWP) cacheWP = Owner()->GetComponent<CacheWeapon>();
  if (cacheWP) cacheWP->bReadyForCheck = true;
}

void WeaponPick::Freeze() {
  picked = false;
  if (!cacheWP) cacheWP = Owner()->GetComponent<CacheWeapon>();
  if (cacheWP) cacheWP->bReadyForCheck = true;
}

void WeaponPick::TryGrab(rf::Collider* other) {
  // Enter and Stay both come here: a touch as short as one step still grabs.
  if (picked || !WeaponData::bWeaponAvailaible || !other || !other->Owner()->CompareTag("posWeapon")) return;
  auto* trigger = other->Owner()->GetComponent<TriggerWeapon>();
  if (!trigger || trigger->blocked) return;
  rf::Log::Info("WeaponPick Connect Hand");
  // Set before the calls below, so a further Enter or Stay finds the weapon taken.
  picked = true;
  if (cacheWP) cacheWP->bReadyForCheck = false;
  trigger->PickWeapon();
  // A chain's head carries WeaponConnect, a weapon root WeaponControl; the flag picks which one
  // takes the hand.
  if (bOfConnect) {
    if (auto* part = Owner()->GetComponent<WeaponConnect>()) part->PickWeapon(trigger);
  } else if (auto* weapon = Owner()->GetComponent<WeaponControl>()) {
    weapon->PickWeapon(trigger);
  }
}

}  // namespace game
