#pragma once
// The upgrade policies of the balance tool, applied to a fight's profile between fights with the
// game's own profile accessors, cost table and player-level gate.
#include <array>
#include <string>

#include "game/data/GoldGemUpgradeData.h"

namespace rf {
class PrefsStore;
}

namespace app::sim {

// The hero's four stat levels, in the order ATK, DEF, HP, SPEED.
using StatLevels = std::array<int, 4>;

std::string StatLevelsText(const StatLevels& levels);  // "3/3/2/2"

class Upgrades {
 public:
  explicit Upgrades(game::GoldGemUpgradeData costs) : costs_(std::move(costs)) {}

  StatLevels Read(rf::PrefsStore& profile, const std::string& hero) const;
  void SetAll(rf::PrefsStore& profile, const std::string& hero, int level) const;
  // Spends the profile's gold as a player who upgrades evenly would: always the lowest stat
  // (ties in the order ATK, DEF, HP, SPEED) while the player level allows it (a gold upgrade from
  // stat level L needs player level 2 L) and the gold pays for it. Returns the gold spent.
  int SpendGold(rf::PrefsStore& profile, const std::string& hero) const;

 private:
  game::GoldGemUpgradeData costs_;
};

}  // namespace app::sim
