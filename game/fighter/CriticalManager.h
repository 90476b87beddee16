#pragma once
// The critical ladder: the percentage of the attack that a blow on a body part deals, by the
// part's critical class and its hit level (each blow on the same part climbs one rung, up to 3).
#include <array>

#include "game/fighter/FighterEnums.h"

namespace game {

struct CriticalManager {
  static constexpr std::array<float, 3> CM1 = {100, 110, 120};  // Head
  static constexpr std::array<float, 3> CM2 = {55, 65, 75};     // Body
  static constexpr std::array<float, 3> CM3 = {35, 45, 55};     // HL

  // Row `type`, column `level` counted from 0; 0 for None and for a level outside 0..2.
  static float Critical(CriticalType type, int level);
  // Head -> Head; BodyT, BodyB -> Body; the other parts -> HL; anything else -> None.
  static CriticalType criticalType(BodyID ID);
};

}  // namespace game
