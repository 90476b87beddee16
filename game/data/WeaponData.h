#pragma once
// Run-time weapon state shared by the weapon code.
#include "engine/core/ProcessReset.h"

namespace game {

struct WeaponData {
  static inline bool bWeaponAvailaible = false;
};

inline const rf::ProcessReset resetWeaponData{[] { WeaponData::bWeaponAvailaible = false; }};

}  // namespace game
