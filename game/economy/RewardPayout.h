#pragma once
// Credits a reward of any kind where it belongs: gold and gems to the wallet (with its toast
// and sound), experience to the player level, stamina to the stamina store (above its
// maximum if need be). Gems earned as rewards count toward the membership total unless the
// caller says otherwise (the membership's own daily gift does not).
#include <string>

#include "game/data/Enums.h"

namespace game {

class RewardPayout {
 public:
  // false for kinds that are not credited this way (None, Hero) and for amounts of 0 or less.
  static bool Pay(TypeReward kind, int amount, bool countsToMembership = true);
  // "+1,500 gold", "+30 gems", "+20 stamina", "+300 XP".
  static std::string Describe(TypeReward kind, int amount);
};

}  // namespace game
