// The campaign as the selection screens show it: the one-time reconciliation of a new version,
// the first visit, the level buttons of a page, and stored values that make no sense.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/menus/LevelRules.h"
#include "tests/support/FreshGameTest.h"

namespace {

using game::LevelData;
using game::LevelRules;
using game::MODE;

class LevelRulesTest : public testsupport::FreshGameTest {};

// Reconciliation of one map: stored maxima of Normal, Hard, SrazyHard, Nightmare before, and
// the maxima expected after.
struct ReconcileCase {
  const char* name;
  // Both arrays follow the order of the modes array in the test; 0 stands for a mode with nothing
  // unlocked.
  int before[4];
  int after[4];
};

// GoogleTest finds this overload through the argument's type and prints the case name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const ReconcileCase& c, std::ostream* out) { *out << c.name; }

// FreshGameTest is already a fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class ReconcileTest : public testsupport::FreshGameTest, public testing::WithParamInterface<ReconcileCase> {};

TEST_P(ReconcileTest, OpensTheModeAfterTheLastCompleteOneAtLevelOne) {
  const ReconcileCase& c = GetParam();
  const MODE modes[] = {MODE::Normal, MODE::Hard, MODE::SrazyHard, MODE::Nightmare};
  for (int i = 0; i < 4; ++i) {
    // Zeros are not written, so those modes are tested as having no stored value rather than a
    // stored 0.
    if (c.before[i] > 0) LevelData::SetMaxLevelUnlock("map2", modes[i], c.before[i]);
  }
  LevelRules::ReconcileMap("map2");
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(LevelData::GetMaxLevelUnlock("map2", modes[i]), c.after[i]) << "mode " << i;
  }
  // The separate unlocked flag has to agree with the maximum: Hard is open exactly when its
  // expected level is above 0.
  EXPECT_EQ(LevelData::GetModeUnlocked("map2", MODE::Hard), c.after[1] > 0);
}

// Level 15 completes a mode. With {15, 0, 0, 0}, Normal is complete and Hard is still closed, so
// Hard opens at 1. With {15, 7, 0, 0}, Hard is already open and keeps its 7, and since it is not
// complete, the mode after it stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Maps, ReconcileTest,
    testing::Values(ReconcileCase{"NormalUnderWay", {9, 0, 0, 0}, {9, 0, 0, 0}},
                    ReconcileCase{"NormalDoneOpensHard", {15, 0, 0, 0}, {15, 1, 0, 0}},
                    ReconcileCase{"HardUnderWayOpensNothing", {15, 7, 0, 0}, {15, 7, 0, 0}},
                    ReconcileCase{"HardDoneOpensCrazyHard", {15, 15, 0, 0}, {15, 15, 1, 0}},
                    ReconcileCase{"CrazyHardDoneOpensNightmare", {15, 15, 15, 0}, {15, 15, 15, 1}},
                    ReconcileCase{"AllOpenStaysSo", {15, 15, 15, 4}, {15, 15, 15, 4}}),
    [](const testing::TestParamInfo<ReconcileCase>& info) { return std::string(info.param.name); });

TEST_F(LevelRulesTest, TheFlagRunsTheReconciliationOnceAndTheFirstVisitOpensMapOne) {
  LevelData::SetMaxLevelUnlock("map2", MODE::Normal, 15);
  // With the flag set, creating the selection reconciles the maps and clears the flag. Map2 has
  // Normal complete, so its Hard opens at 1, while map1 has nothing stored and gets level 1 of
  // Normal from the first visit.
  game::GameData::SetSyncData(true);
  LevelRules::OnSelectionCreated();
  EXPECT_EQ(LevelData::GetMaxLevelUnlock("map2", MODE::Hard), 1);
  EXPECT_FALSE(game::GameData::SyncData());
  EXPECT_EQ(LevelData::GetMaxLevelUnlock("map1", MODE::Normal), 1);
  EXPECT_EQ(LevelRules::CurrentMode("map1"), MODE::Normal);
  // The first visit is over: map1 stays where it is.
  LevelData::SetMaxLevelUnlock("map1", MODE::Normal, 6);
  // Both values differ from what a first visit sets, so a second run of it would show up as level
  // 1 or Normal.
  LevelData::SetCurrentMode("map1", MODE::Hard);
  LevelRules::OnSelectionCreated();
  EXPECT_EQ(LevelData::GetMaxLevelUnlock("map1", MODE::Normal), 6);
  EXPECT_EQ(LevelRules::CurrentMode("map1"), MODE::Hard);
}

TEST_F(LevelRulesTest, APageOpensTheLevelsUpToTheHighestAndMarksItCurrent) {
  LevelRules::OnSelectionCreated();  // a fresh installation
  // Buttons are indexed from 0 while levels count from 1: fresh[0] is level 1, the only one open
  // at a maximum of 1.
  auto fresh = LevelRules::Page("map1", MODE::Normal);
  EXPECT_TRUE(fresh[0].unlocked && fresh[0].current);
  for (int id = 1; id < 15; ++id) EXPECT_FALSE(fresh[static_cast<size_t>(id)].unlocked) << id;

  LevelData::SetMaxLevelUnlock("map1", MODE::Normal, 5);
  // Stars are stored by level number, so the three stars of level 2 appear on the button at index
  // 1.
  LevelData::SetStarLevel("map1", MODE::Normal, 2, 3);
  auto five = LevelRules::Page("map1", MODE::Normal);
  for (int id = 0; id < 5; ++id) EXPECT_TRUE(five[static_cast<size_t>(id)].unlocked) << id;
  EXPECT_FALSE(five[5].unlocked);
  EXPECT_TRUE(five[4].current);
  EXPECT_FALSE(five[3].current);
  EXPECT_EQ(five[1].stars, 3);
  EXPECT_EQ(LevelRules::FurthestLevel("map1", MODE::Normal), 5);

  // At the top of the range the current button is the last one, index 14, and no level beyond it
  // is needed.
  LevelData::SetMaxLevelUnlock("map1", MODE::Normal, 15);
  EXPECT_TRUE(LevelRules::Page("map1", MODE::Normal)[14].current);
  // A mode never played shows fifteen locked buttons and is not open.
  auto nightmare = LevelRules::Page("map1", MODE::Nightmare);
  for (const auto& b : nightmare) EXPECT_FALSE(b.unlocked);
  EXPECT_FALSE(LevelRules::ModeOpen("map1", MODE::Nightmare));
  // Nothing was stored for map3 in this test, yet its Normal mode counts as open, unlike Nightmare
  // above.
  EXPECT_TRUE(LevelRules::ModeOpen("map3", MODE::Normal));
}

TEST_F(LevelRulesTest, StoredValuesThatMakeNoSenseAreLoggedAndReadSanely) {
  rf::LogCapture log;
  // Written directly under the preference keys, so the bad values reach the reading side as they
  // are.
  rf::Prefs::SetInt("MaxLevelUnlock_map1_Normal", 40);
  rf::Prefs::SetInt("LevelData_FocusMap", 9);
  rf::Prefs::SetString("CurrentMode_map1", "Impossible");
  rf::Prefs::SetInt("StarLevel_1_map1_Normal", 7);
  // Numbers above the range are cut to its top, 40 to level 15 and 7 to three stars. A focus map
  // of 9 instead falls back to the first map, index 0, and an unknown mode name falls back to
  // Normal.
  EXPECT_EQ(LevelRules::MaxLevel("map1", MODE::Normal), 15);
  EXPECT_EQ(LevelRules::Page("map1", MODE::Normal)[0].stars, 3);
  EXPECT_EQ(LevelRules::FocusMap(), 0);
  EXPECT_EQ(LevelRules::CurrentMode("map1"), MODE::Normal);
  EXPECT_TRUE(log.Contains("MaxLevelUnlock_map1_Normal is 40"));
  EXPECT_TRUE(log.Contains("LevelData_FocusMap is 9"));
  EXPECT_TRUE(log.Contains("\"Impossible\""));
  // Nothing stored was rewritten.
  EXPECT_EQ(rf::Prefs::GetInt("MaxLevelUnlock_map1_Normal", 0), 40);
  EXPECT_EQ(rf::Prefs::GetString("CurrentMode_map1", ""), "Impossible");
}

TEST_F(LevelRulesTest, RecordsNameTheMapAndKeepTheLevelInTheCampaign) {
  // The map index counts from 0, so index 1 gives "map2" and map number 2 in the record. A level
  // of 99 is held at 15.
  EXPECT_EQ(LevelRules::Record(1, MODE::Hard, 7), (game::LEVEL{"map2", 2, MODE::Hard, 7}));
  EXPECT_EQ(LevelRules::Record(4, MODE::Normal, 99).Level, 15);
  EXPECT_EQ(LevelRules::MapId(0), "map1");
}

}  // namespace
