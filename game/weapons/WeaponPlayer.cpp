/*
 * Hides the pull guide when a weapon leaves the sensor, and lets the guide make the sensor
 * available again through a callback.
 */
#include "game/weapons/WeaponPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/PlayerWeaponPick.h"

namespace game {

void WeaponPlayer::Start() {
  if (PlayerWeaponPick* guide = PlayerWeaponPick::Instance()) {  // none in a bare arena
    rf::Ref<WeaponPlayer> self(this);
    guide->resetPlayer = [self] {
      if (self) self->ResetSensor();
    };
  }
}

void WeaponPlayer::OnTriggerExit(rf::Collider* other) {
  if (!bAvailaible || !other) return;
  rf::Rigidbody* body = other->AttachedRigidbody();
  // The colliders sit on an untagged child of the weapon; going through the body reaches the root,
  // which has the tag.
  rf::Object* weapon = body ? body->Owner() : other->Owner();
  if (!weapon->CompareTag("Weapon")) return;
  rf::Log::Info("Exit WeaponPlayer Weapon");
  if (PlayerWeaponPick* guide = PlayerWeaponPick::Instance()) guide->Hide();  // none in a bare arena
}

}  // namespace game
