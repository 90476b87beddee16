#pragma once
// The template of the player's weapon sensor, and the weapon templates with it.
namespace game {

inline constexpr const char* kWeaponPlayerPath = "WeaponPlayer";

// Registers "WeaponPlayer" and the 17 "WeaponPrefabs/Weapon_Wn" templates.
void RegisterWeaponPlayerTemplate();

}  // namespace game
