// What a won battle does to the campaign: the highest level, the modes and maps it opens, where
// the shared level record moves, and the stars of the battle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/battle/EnemySpawner.h"
#include "game/battle/INFOGAME.h"
#include "game/battle/MainBattle.h"
#include "game/data/LevelData.h"
#include "game/fighter/BadLogic.h"
#include "tests/support/FreshGameTest.h"

namespace game {
namespace {

// Puts campaign progress in place by hand, wins one level and checks what the win left in
// LevelData. Win makes the record the shared current level, has EnemySpawner::AdvanceCampaign
// change it in place and returns a copy, so the result shows where the player goes next. Highest
// levels, current modes and unlock texts are read back from LevelData. The later tests call plain
// functions on their arguments: the stars for time and health, the parsing of level names and the
// choice of a spawn point.
class CampaignProgressTest : public testsupport::FreshGameTest {
 protected:
  // Wins `record` the way the battle does: on the shared current level.
  LEVEL Win(LEVEL record) {
    // AdvanceCampaign works on the shared record and not on the argument, so a move to another map
    // or mode shows in CurrentLevel.
    LevelData::CurrentLevel = record;
    EnemySpawner::AdvanceCampaign(*LevelData::CurrentLevel, 95);
    return *LevelData::CurrentLevel;
  }
  // Gives 0 for a mode that has not been opened on that map.
  static int Max(const char* map, MODE mode) { return LevelData::GetMaxLevelUnlock(map, mode); }
};

TEST_F(CampaignProgressTest, WinningTheHighestLevelOpensTheNextReplayingChangesNothing) {
  LevelData::SetMaxLevelUnlock("map1", MODE::Normal, 7);
  // Level 5 lies below the highest level, 7, so nothing opens; winning 7 itself raises it to 8.
  // The record stays where it is both times, as neither is the map's last level, 15.
  EXPECT_EQ(Win({"map1", 1, MODE::Normal, 5}), (LEVEL{"map1", 1, MODE::Normal, 5}));
  EXPECT_EQ(Max("map1", MODE::Normal), 7);
  EXPECT_EQ(Win({"map1", 1, MODE::Normal, 7}), (LEVEL{"map1", 1, MODE::Normal, 7}));
  EXPECT_EQ(Max("map1", MODE::Normal), 8);
  // The highest level never falls, and a fresh mode starts at the level won plus one.
  EXPECT_EQ(Max("map4", MODE::Hard), 0);
  Win({"map4", 4, MODE::Hard, 1});
  EXPECT_EQ(Max("map4", MODE::Hard), 2);
}

// Winning level 15 opens the harder mode on this map and the next map at the mode played. The
// record moves to map 3 only if this win opened it. Otherwise it stays on map 2 at level 1, on
// Hard if Hard has just opened and on Normal if it was open before.
TEST_F(CampaignProgressTest, LastLevelOfMapTwoNormalOpensHardAndMovesOn) {
  struct Case {
    const char* name;
    bool hardOpen;
    bool map3Open;
    LEVEL expected;
    bool newMode;
  } cases[] = {
      {"both closed: Hard opens here, the record goes to map 3",
       false,
       false,
       {"map3", 3, MODE::Normal, 1},
       true},
      {"map 3 open: the same map at the new mode", false, true, {"map2", 2, MODE::Hard, 1}, true},
      {"Hard already open, map 3 open: the same map and mode from 1",
       true,
       true,
       {"map2", 2, MODE::Normal, 1},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs fresh progress: the levels that one case opens would make Hard and map 3
    // count as open in the next.
    TearDown();
    SetUp();
    LevelData::SetMaxLevelUnlock("map2", MODE::Normal, 15);
    if (c.hardOpen) LevelData::SetMaxLevelUnlock("map2", MODE::Hard, 3);
    if (c.map3Open) LevelData::SetMaxLevelUnlock("map3", MODE::Normal, 4);
    EXPECT_EQ(Win({"map2", 2, MODE::Normal, 15}), c.expected);
    EXPECT_EQ(LevelData::BUnlockNewMode, c.newMode);
    EXPECT_GE(Max("map2", MODE::Hard), 1);
    // An open map 3 must keep its level 4; a closed one is opened at 1.
    EXPECT_GE(Max("map3", MODE::Normal), c.map3Open ? 4 : 1);
    if (c.newMode) {
      EXPECT_EQ(LevelData::sub2, "Map 2 - Hard");
      EXPECT_EQ(LevelData::GetCurrentMode("map2"), "Hard");
    }
    // The text names map 3 only when this win opened it, and stays empty when the map was open
    // already.
    EXPECT_EQ(LevelData::sub1, c.map3Open ? "" : "Map 3 - Normal");
  }
}

TEST_F(CampaignProgressTest, LastMapGoesBackToMapOneOneModeHarderUntilNightmare) {
  LevelData::SetMaxLevelUnlock("map5", MODE::Hard, 15);
  LevelData::SetCurrentMode("map1", MODE::Hard);
  // No map follows map 5, so the record returns to map 1 one mode up, from Hard to SrazyHard. Map
  // 1's current mode, set to Hard above, must move with it.
  EXPECT_EQ(Win({"map5", 5, MODE::Hard, 15}), (LEVEL{"map1", 1, MODE::SrazyHard, 1}));
  EXPECT_EQ(Max("map1", MODE::SrazyHard), 1);
  EXPECT_EQ(LevelData::GetCurrentMode("map1"), "SrazyHard");

  LevelData::SetMaxLevelUnlock("map5", MODE::Nightmare, 15);
  // With neither a harder mode nor a further map, the record stays on the level just won.
  EXPECT_EQ(Win({"map5", 5, MODE::Nightmare, 15}), (LEVEL{"map5", 5, MODE::Nightmare, 15}));
}

TEST_F(CampaignProgressTest, NightmareOnAnEarlierMapOnlyGoesToTheNextMap) {
  LevelData::SetMaxLevelUnlock("map3", MODE::Nightmare, 15);
  EXPECT_EQ(Win({"map3", 3, MODE::Nightmare, 15}), (LEVEL{"map4", 4, MODE::Nightmare, 1}));
  EXPECT_EQ(Max("map4", MODE::Nightmare), 1);
  EXPECT_EQ(LevelData::GetCurrentMode("map4"), "Nightmare") << "the new map opens at the mode played";
  // No mode comes after Nightmare, so the flag stays false although map 4 was opened.
  EXPECT_FALSE(LevelData::BUnlockNewMode);
}

TEST_F(CampaignProgressTest, AMapOpenedOnAHarderModeTakesThatModeAsItsCurrentOne) {
  // Map 2 Hard won to its end, map 3 never played: SrazyHard opens on map 2 and the record
  // moves on to map 3 at Hard, which becomes map 3's mode.
  LevelData::SetMaxLevelUnlock("map2", MODE::Hard, 15);
  // One win changes the mode of two maps: map 2 goes up to SrazyHard, newly opened there, while
  // map 3 takes Hard, the mode played.
  EXPECT_EQ(Win({"map2", 2, MODE::Hard, 15}), (LEVEL{"map3", 3, MODE::Hard, 1}));
  EXPECT_EQ(Max("map3", MODE::Hard), 1);
  EXPECT_EQ(LevelData::GetCurrentMode("map3"), "Hard");
  EXPECT_EQ(LevelData::GetCurrentMode("map2"), "SrazyHard");
  EXPECT_EQ(LevelData::sub1, "Map 3 - Hard");
}

TEST_F(CampaignProgressTest, TheTutorialOnlyReports) {
  BadLogic::bTutorial = true;
  EXPECT_EQ(Win({"map3", 3, MODE::Normal, 1}), (LEVEL{"map3", 3, MODE::Normal, 1}));
  // Without the tutorial flag, winning level 1 of an unopened mode raises its highest level to 2,
  // as on map 4 in the first test. Here it must stay 0.
  EXPECT_EQ(Max("map3", MODE::Normal), 0);
}

struct StarCase {
  const char* name;
  MODE mode;
  double seconds;  // the battle clock, whole seconds
  float health;    // the player's health ratio at the win
  int stars;
};

void PrintTo(const StarCase& c, std::ostream* os) {
  *os << EnumName(c.mode) << " " << c.seconds << " s at " << c.health << ": " << c.stars;
}

class StarLimitTest : public testing::TestWithParam<StarCase> {};

TEST_P(StarLimitTest, TimeAndHealthEachGiveAStarUpToTheirLimits) {
  const StarCase& c = GetParam();
  // The win itself gives one star; time up to the limit and health from the threshold upwards add
  // one each. Only whole seconds count, so 120.9 still meets Normal's 120 while 121 does not. An
  // unknown mode falls back to Normal: 121 s at 0.29 gives 1 star, where Hard's 150 s and 0.25
  // would give 3.
  EXPECT_EQ(INFOGAME::StarsFor(c.mode, c.seconds, c.health), c.stars);
}

// Each mode at its time limit and one second past it, at its health threshold and just under.
INSTANTIATE_TEST_SUITE_P(
    Limits, StarLimitTest,
    testing::Values(StarCase{"NormalExamples", MODE::Normal, 100, 0.35f, 3},
                    StarCase{"NormalLateHealthy", MODE::Normal, 130, 0.35f, 2},
                    StarCase{"NormalLateHurt", MODE::Normal, 130, 0.20f, 1},
                    StarCase{"NormalAtBoth", MODE::Normal, 120, 0.30f, 3},
                    StarCase{"NormalPastTime", MODE::Normal, 121, 0.30f, 2},
                    StarCase{"NormalUnderHealth", MODE::Normal, 120, 0.299f, 2},
                    StarCase{"NormalPartOfASecondPast", MODE::Normal, 120.9, 0.30f, 3},
                    StarCase{"HardAtBoth", MODE::Hard, 150, 0.25f, 3},
                    StarCase{"HardPastTime", MODE::Hard, 151, 0.25f, 2},
                    StarCase{"HardUnderHealth", MODE::Hard, 150, 0.249f, 2},
                    StarCase{"SrazyHardAtBoth", MODE::SrazyHard, 180, 0.20f, 3},
                    StarCase{"SrazyHardPastTime", MODE::SrazyHard, 181, 0.20f, 2},
                    StarCase{"SrazyHardUnderHealth", MODE::SrazyHard, 180, 0.199f, 2},
                    StarCase{"NightmareAtBoth", MODE::Nightmare, 210, 0.10f, 3},
                    StarCase{"NightmarePastTime", MODE::Nightmare, 211, 0.10f, 2},
                    StarCase{"NightmareUnderHealth", MODE::Nightmare, 210, 0.099f, 2},
                    StarCase{"NightmarePastBoth", MODE::Nightmare, 211, 0.09f, 1},
                    StarCase{"UnknownModeIsNormal", static_cast<MODE>(0), 121, 0.29f, 1}),
    [](const testing::TestParamInfo<StarCase>& info) { return std::string(info.param.name); });

// A name is map, mode and level with slashes between them, and the whole text has to fit: maps
// stop at 5, levels run from 1 to 15, and nothing may follow the number. The record also carries
// the map's number, so map2 gives 2. Anything else gives no level.
TEST(LaunchLevelTest, ParsesOnlyWholeLevelNames) {
  EXPECT_EQ(MainBattle::ParseLevel("map2/Hard/7"), (LEVEL{"map2", 2, MODE::Hard, 7}));
  EXPECT_EQ(MainBattle::ParseLevel("map5/Nightmare/15"), (LEVEL{"map5", 5, MODE::Nightmare, 15}));
  for (const char* bad : {"", "map1", "map1/Normal", "map6/Normal/1", "map1/Easy/1", "map1/Normal/16",
                          "map1/Normal/0", "map1/Normal/1x", "map1//1", "mapX/Normal/1"}) {
    EXPECT_FALSE(MainBattle::ParseLevel(bad)) << bad;
  }
}

TEST(SpawnPointTest, LaterEnemiesEnterFarthestFromThePlayer) {
  // The result is an index into these points. From x = -8 the distances are 4, 16 and 20, so index
  // 2; from x = 9 they are 21, 1 and 3, so index 0.
  std::vector<rf::Vec2> points = {{-12, 0}, {8, 0}, {12, 0}};
  EXPECT_EQ(EnemySpawner::FarthestPoint(points, {-8, 0}), 2);
  EXPECT_EQ(EnemySpawner::FarthestPoint(points, {9, 0}), 0);
  // Equal distances: the first such point.
  EXPECT_EQ(EnemySpawner::FarthestPoint({{-5, 0}, {5, 0}}, {0, 0}), 0);
}

}  // namespace
}  // namespace game
