#pragma once
// The 17 weapon templates, "WeaponPrefabs/Weapon_W1" ... "WeaponPrefabs/Weapon_W17": each a
// physics object drawn with code, its grip at the origin and its business end below (a loose
// weapon stands on its tip, a held one carries on from the fist). The chained kinds (W11, W16,
// W17) hang a head on hinged links.
#include <string>

#include "game/data/Enums.h"

namespace game {

inline constexpr const char* kWeaponPrefabPath = "WeaponPrefabs/Weapon_";

std::string WeaponPrefabPath(WeaponID id);
// Whether the weapon has a head on links.
bool WeaponIsChained(WeaponID id);
void RegisterWeaponPrefabs();

}  // namespace game
