#pragma once
// The battle's weapon service, as the fighters see it: a weapon spawned next to a fighter
// (the player's start weapon, an armed enemy's weapon).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"

namespace rf {
class Object;
}

namespace game {

class WeaponManager : public rf::Component {
 public:
  // The first instance to wake; may be null.
  static WeaponManager* Instance() { return instance.Get(); }

  // Spawns weapon `ID` beside `pos` (+2 to its right for the player, -2 for an enemy).
  void SpawnWeapon(rf::Object* pos, WeaponID ID, bool bPlayer);

  // The last request, for tests and tools.
  WeaponID lastSpawned = WeaponID::None;
  bool lastForPlayer = false;
  int spawnCount = 0;

 protected:
  void Awake() override;

 private:
  static inline rf::Ref<WeaponManager> instance;
};

}  // namespace game
