#pragma once
// Run-time weapon state shared by the weapon code.
namespace game {

struct WeaponData {
  static inline bool bWeaponAvailaible = false;
};

}  // namespace game
