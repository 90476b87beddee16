// The shipped weapon definitions and hazard table: every id the game can ask for loads cleanly
// with values that make sense.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/data/ContentRecords.h"

namespace game {
namespace {

TEST(CampaignContentTest, SeventeenWeaponsWithTheirOwnBonusAndName) {
  rf::LogCapture log;
  std::set<float> bonuses;
  std::set<std::string> names;
  for (int n = 1; n <= 17; ++n) {
    WeaponID id = static_cast<WeaponID>(n);
    SCOPED_TRACE(EnumName(id));
    Weapon weapon = Weapon::Load(id);
    EXPECT_EQ(weapon.ID, n);
    EXPECT_GT(weapon.ATKBonus, 0.0f);
    EXPECT_LE(weapon.ATKBonus, 100.0f);
    EXPECT_FALSE(weapon.DisplayName.empty());
    bonuses.insert(weapon.ATKBonus);
    names.insert(weapon.DisplayName);
  }
  EXPECT_EQ(bonuses.size(), 17u);
  EXPECT_EQ(names.size(), 17u);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
  // The buckler that comes beside the sword is the lighter of the pair.
  EXPECT_LT(Weapon::Load(WeaponID::W2).ATKBonus, Weapon::Load(WeaponID::W1).ATKBonus);
}

TEST(CampaignContentTest, HazardTableHasEveryHazardAndModeAndHurtsMoreOnHarderModes) {
  rf::LogCapture log;
  ObjectConfig config = ObjectConfig::Load();
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
  ASSERT_EQ(config.list.size(), 12u);  // hazard ids 1 (saw blade) ... 12 (fireball)
  for (size_t id = 1; id <= config.list.size(); ++id) {
    SCOPED_TRACE("hazard " + std::to_string(id));
    const auto& infos = config.list[id - 1].listInfo;
    for (size_t mode = 0; mode < infos.size(); ++mode) {
      EXPECT_GT(infos[mode].damageRate, 0.0f);
      EXPECT_LE(infos[mode].damageRate, 25.0f);  // a touch never takes a quarter of a fighter
      EXPECT_GT(infos[mode].durationLife, 0.0f);
      if (mode > 0) {
        EXPECT_GT(infos[mode].damageRate, infos[mode - 1].damageRate);
      }
    }
  }
}

}  // namespace
}  // namespace game
