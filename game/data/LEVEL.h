#pragma once
// The level record shared by the battle and the selection screens: which map, mode and level.
#include <string>

#include "game/data/Enums.h"

namespace game {

struct LEVEL {
  std::string IDMap = "map1";  // map id "map1" … "map5"
  int iIDMap = 1;              // map number 1 … 5
  MODE Mode = MODE::Normal;
  int Level = 1;  // 1 … 15

  bool operator==(const LEVEL&) const = default;
};

}  // namespace game
