// "WeaponPlayer": the player's weapon sensor, made a child of the player's fighter. It holds no
// behaviour until weapons lie in the arena.
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/weapons/WeaponPlayerTemplate.h"

namespace game {

void RegisterWeaponPlayerTemplate() {
  rf::Templates::Register(kWeaponPlayerPath, [](rf::Object&) {});
}

}  // namespace game
