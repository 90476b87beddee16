#include "game/weapons/WeaponManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace game {

void WeaponManager::Awake() {
  if (!instance) instance.Reset(this);
}

void WeaponManager::SpawnWeapon(rf::Object* pos, WeaponID ID, bool bPlayer) {
  if (!pos || ID == WeaponID::None) return;
  lastSpawned = ID;
  lastForPlayer = bPlayer;
  ++spawnCount;
  // The weapon templates come with the held-weapon rules; until then the request is noted.
  rf::Log::Info("SpawnWeapon " + std::string(EnumName(ID)) + (bPlayer ? " for the player" : " for an enemy"));
}

}  // namespace game
