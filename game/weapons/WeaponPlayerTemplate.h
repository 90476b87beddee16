#pragma once
// The template of the player's weapon sensor.
namespace game {

inline constexpr const char* kWeaponPlayerPath = "WeaponPlayer";

void RegisterWeaponPlayerTemplate();

}  // namespace game
