#pragma once
// The scene's weapon supply as the fighter sees it: the player's fighter asks it for its start
// weapon. The weapons' WeaponManager installs itself when it wakes; in a bare arena there is
// none and the fighter starts empty-handed.
#include "game/data/Enums.h"
#include "game/fighter/FightServices.h"

namespace rf {
class Object;
}

namespace game {

class WeaponSupply : public FightService<WeaponSupply> {
 public:
  // Spawns weapon `ID` beside `pos` for the player (bPlayer) or an enemy.
  virtual void SpawnWeapon(rf::Object* pos, WeaponID ID, bool bPlayer) = 0;

 protected:
  ~WeaponSupply() = default;
};

}  // namespace game
