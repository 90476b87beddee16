/*
 * Reads, sets and buys a hero's four stat levels in one fight's profile. Each Upgrades method
 * first makes that profile the process-wide current one under a lock, because the game's accessors
 * take no profile argument, and clears it on return. The lock is not recursive, so these methods
 * must not call one another.
 */
#include "app/SimUpgrades.h"

#include <mutex>

#include "engine/prefs/PrefsStore.h"
#include "game/data/CharacterData.h"
#include "game/data/Enums.h"
#include "game/data/GameData.h"

namespace app::sim {
namespace {

constexpr std::array<game::UPGRADE_TYPE, 4> kStats{game::UPGRADE_TYPE::ATK, game::UPGRADE_TYPE::DEF,
                                                   game::UPGRADE_TYPE::HP, game::UPGRADE_TYPE::SPEED};
// The wallet's gold key (the wallet component keeps it to itself).
constexpr const char* kGoldKey = "COIN";

// The game's accessors read the process's current profile: one fight's profile at a time.
std::mutex& ProfileLock() {
  static std::mutex lock;
  return lock;
}

struct CurrentProfile {
  // The lock is taken before SetCurrent and, as a member, released after the destructor body, so
  // no other thread sees a half-switched profile.
  explicit CurrentProfile(rf::PrefsStore& store) : guard(ProfileLock()) { rf::Prefs::SetCurrent(&store); }
  ~CurrentProfile() { rf::Prefs::SetCurrent(nullptr); }
  std::lock_guard<std::mutex> guard;
};

// Drops the first character and parses the rest: "h12" gives 12. An empty name or one without
// digits there throws.
game::CharacterID HeroId(const std::string& hero) {
  return static_cast<game::CharacterID>(std::stoi(hero.substr(1)));
}

}  // namespace

std::string StatLevelsText(const StatLevels& levels) {
  return std::to_string(levels[0]) + "/" + std::to_string(levels[1]) + "/" + std::to_string(levels[2]) + "/" +
         std::to_string(levels[3]);
}

StatLevels Upgrades::Read(rf::PrefsStore& profile, const std::string& hero) const {
  CurrentProfile current(profile);
  StatLevels levels{};
  for (size_t i = 0; i < kStats.size(); ++i)
    levels[i] = game::CharacterData::CharacterLevel(HeroId(hero), kStats[i]);
  return levels;
}

void Upgrades::SetAll(rf::PrefsStore& profile, const std::string& hero, int level) const {
  CurrentProfile current(profile);
  for (game::UPGRADE_TYPE stat : kStats)
    game::CharacterData::UpgradeCharacterLevel(HeroId(hero), stat, level);
}

int Upgrades::SpendGold(rf::PrefsStore& profile, const std::string& hero) const {
  CurrentProfile current(profile);
  const game::CharacterID id = HeroId(hero);
  // Ids count from 1, the table from 0.
  const auto& table = costs_.container[static_cast<size_t>(game::EnumValue(id) - 1)].listGoldGem;
  int gold = profile.GetInt(kGoldKey, 0);
  int spent = 0;
  for (;;) {
    int best = -1, bestLevel = game::GoldGemUpgradeData::kLevels + 1;
    for (size_t i = 0; i < kStats.size(); ++i) {
      int level = game::CharacterData::CharacterLevel(id, kStats[i]);
      // Strictly less keeps the earliest stat on a tie: 3/3/2/2 raises HP, then SPEED, then ATK.
      if (level < bestLevel) {
        best = static_cast<int>(i);
        bestLevel = level;
      }
    }
    if (best < 0 || bestLevel >= game::GoldGemUpgradeData::kLevels) break;  // every stat at the top
    // Integer division: player level 5 gives 2, so a stat at 2 may rise but one at 3 may not.
    if (game::GameData::PlayerLevel() / 2 < bestLevel) break;
    // Indexed by the present level, the entry is the price of the next one.
    int price = table[static_cast<size_t>(bestLevel)].gold;
    if (price <= 0 || price > gold) break;
    gold -= price;
    spent += price;
    game::CharacterData::UpgradeCharacterLevel(id, kStats[static_cast<size_t>(best)], bestLevel + 1);
  }
  if (spent > 0) {
    profile.SetInt(kGoldKey, gold);
    game::GameData::SetGoldSpend(game::GameData::GoldSpend() + spent);
  }
  return spent;
}

}  // namespace app::sim
