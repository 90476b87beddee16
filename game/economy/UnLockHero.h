#pragma once
// A hero that a reward makes available to buy.
#include "game/data/Enums.h"

namespace game {

struct UnLockHero {
  bool availaible = false;
  CharacterID idHero = CharacterID::None;
};

}  // namespace game
