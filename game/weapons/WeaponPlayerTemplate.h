#pragma once
// The template of the player's weapon sensor, and the weapon templates with it.
namespace game {

// Registers "WeaponPlayer" (PlayerControl::kWeaponPlayerPath) and the 17 "WeaponPrefabs/Weapon_Wn" templates.
void RegisterWeaponPlayerTemplate();

}  // namespace game
