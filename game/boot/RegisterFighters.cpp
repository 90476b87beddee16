// The fighters' templates: every hero and enemy, the shield effect and the player's weapon
// sensor.
#include "game/boot/GameSetup.h"
#include "game/fighter/FighterTemplates.h"
#include "game/weapons/WeaponPlayerTemplate.h"

namespace game {

void RegisterFighters() {
  FighterTemplates::RegisterAll();
  RegisterWeaponPlayerTemplate();
}

}  // namespace game
