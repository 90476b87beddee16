// Achievements: every counter moves where its cause happens, a finished tier is claimed once
// and pays, the row moves on, and the last tier ends on its done mark.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/Label.h"
#include "game/data/AchievementData.h"
#include "game/data/CharacterData.h"
#include "game/data/LevelData.h"
#include "game/economy/Achievement.h"
#include "game/economy/AchievementCantro.h"
#include "game/services/AllInOne.h"
#include "game/shell/LaunchOptions.h"
#include "tests/game/economy/RewardTestKit.h"

namespace game::testing {
namespace {

// Checks achievements from both ends: game actions that should move a counter, and the panel where
// finished tiers are claimed. A CounterCase pairs an action with the type and suffix that select
// its counter and with the expected change, which is 0 where the action must not count. The panel
// tests prepare counters or levels before the scene opens, tap a row's claim button, and read the
// result from the wallet, the stored level and the row's widgets. The progress text is checked
// apart from these, as a plain function without a running game.
struct CounterCase {
  const char* name;
  std::function<void()> action;
  AchievementType type;
  const char* suffix;
  int change;
};

// Prints the case by its name, because the std::function inside has no readable form.
void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that already derives from the library's Test;
// TestWithParam would bring in a second Test base. The leading :: is needed because game::testing
// hides the library's namespace here.
class AchievementCounterTest : public EconomyTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(AchievementCounterTest, TheCauseMovesItsCounter) {
  const CounterCase& c = GetParam();
  // Something there before, so a counter that is overwritten instead of advanced shows.
  LevelData::SetStarLevel("map1", MODE::Normal, 2, 1);
  // The credits come first so that the debits are covered. They leave 4,900 gold and 495 gems,
  // enough for the cases that spend 1,500 and 30, with 100 gold and 5 gems already counted as
  // spent.
  CoinManager::Instance()->PurchaseCoin(5000);
  CoinManager::Instance()->PurchaseGem(500, false);
  CoinManager::Instance()->PurchaseCoin(-100);
  CoinManager::Instance()->PurchaseGem(-5, false);
  // Taken after the seeding, so a case states just its own change and need not know the totals.
  int before = AchievementData::GetCurrentValue(c.type, c.suffix);
  c.action();
  EXPECT_EQ(AchievementData::GetCurrentValue(c.type, c.suffix) - before, c.change);
}

// Stars count by their gain: level 2 was seeded with 1 star, so 3 stars add 2, and setting 1 star
// again adds 0. The suffix is the map digit and then the mode digit, so "32" is map 3 in Hard.
// HardPlayer holds a map number and not a number of wins, which is why one win on map 2 moves it
// from 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Causes, AchievementCounterTest,
    ::testing::Values(
        CounterCase{"ThreeStarsOnANewLevel", [] { LevelData::SetStarLevel("map1", MODE::Normal, 1, 3); },
                    AchievementType::Perfection, "11", 3},
        CounterCase{"RaisingALevelFromOneToThreeStars",
                    [] { LevelData::SetStarLevel("map1", MODE::Normal, 2, 3); }, AchievementType::Perfection,
                    "11", 2},
        CounterCase{"StarsInAnotherModeCountThere", [] { LevelData::SetStarLevel("map3", MODE::Hard, 4, 2); },
                    AchievementType::Perfection, "32", 2},
        CounterCase{"FewerStarsThanBefore", [] { LevelData::SetStarLevel("map1", MODE::Normal, 2, 1); },
                    AchievementType::Perfection, "11", 0},
        CounterCase{"SpendingGold", [] { CoinManager::Instance()->PurchaseCoin(-1500); },
                    AchievementType::Generousity, "", 1500},
        CounterCase{"EarningGold", [] { CoinManager::Instance()->PurchaseCoin(1500); },
                    AchievementType::Generousity, "", 0},
        CounterCase{"SpendingGems", [] { CoinManager::Instance()->PurchaseGem(-30, false); },
                    AchievementType::RichMan, "", 30},
        CounterCase{"UnlockingAHero", [] { CharacterData::SetCharacterUnlock("C5"); },
                    AchievementType::UnlockHero, "", 1},
        CounterCase{"WatchingAVideoToTheEnd",
                    [] {
                      // The option decides how the simulated video ends, so it is set before the
                      // video is asked for. The reward callback is empty: the counter has to move
                      // because the video was watched, not because of what the callback does.
                      LaunchOptions::ads = "complete";
                      AllInOne::Instance().ShowRewardedVideo([] {});
                    },
                    AchievementType::SmartPeople, "", 1},
        CounterCase{"SkippingAVideo",
                    [] {
                      LaunchOptions::ads = "skip";
                      AllInOne::Instance().ShowRewardedVideo([] {});
                    },
                    AchievementType::SmartPeople, "", 0},
        CounterCase{"WinningTheLastLevelOfMap2InHard",
                    [] { LevelData::SetStarLevel("map2", MODE::Hard, 15, 1); }, AchievementType::HardPlayer,
                    "", 2}),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

class AchievementPanelTest : public RewardTest {
 protected:
  // Searches the scene again on each call, so the panel must be open. The result is null when no
  // row carries the ID, and the tests use it without a check.
  static Achievement* Row(int id) {
    std::vector<Achievement*> rows;
    rf::SceneManager::GetSceneByName(AchievementCantro::kSceneName)->FindComponents(rows, true);
    for (Achievement* row : rows) {
      if (row->ID == static_cast<AchievementID>(id)) return row;
    }
    return nullptr;
  }
};

// Warrior's shipped tiers: 10 enemies for 5 gems, then 50 for 10 gems.
TEST_F(AchievementPanelTest, AFinishedTierIsClaimedOncePaysAndShowsTheNext) {
  AchievementData::SetCurrentValue(AchievementType::Warrior, "", 10);  // exactly the target
  OpenPanel(AchievementCantro::kSceneName);
  ASSERT_TRUE(Interactable("btnClaimA1"));
  EXPECT_FALSE(Interactable("btnClaimA4")) << "nothing spent yet";
  ASSERT_TRUE(Tap("btnClaimA1"));
  EXPECT_EQ(Gems(), 5);
  // The claim key ends in the tier's index from 0, so Warrior_0 is tier I. The stored level is the
  // index of the tier now shown, 1 for tier II.
  EXPECT_TRUE(AchievementData::GetClaimAchievement("Warrior_0"));
  EXPECT_EQ(AchievementData::GetCurrentLevel(AchievementType::Warrior), 1);
  EXPECT_EQ(Row(1)->textName->text, "Warrior II");
  // A claim does not reset the counter: the same 10 enemies are now measured against 50, which
  // gives 20%.
  EXPECT_EQ(Row(1)->textProcess->text, "10/50  20%");
  EXPECT_FALSE(Interactable("btnClaimA1"));
  // The result of the tap is ignored on purpose; what matters is that the gems stay at 5.
  Tap("btnClaimA1");
  EXPECT_EQ(Gems(), 5);
}

TEST_F(AchievementPanelTest, TheNextTierMayBeFinishedAlready) {
  // 60 is past both targets, 10 and 50, so two claims in a row pay 5 + 10 gems.
  AchievementData::SetCurrentValue(AchievementType::Warrior, "", 60);
  OpenPanel(AchievementCantro::kSceneName);
  ASSERT_TRUE(Tap("btnClaimA1"));
  Seconds(1);
  ASSERT_TRUE(Tap("btnClaimA1"));
  EXPECT_EQ(Gems(), 15);
  EXPECT_EQ(AchievementData::GetCurrentLevel(AchievementType::Warrior), 2);
}

TEST_F(AchievementPanelTest, TheLastTierEndsOnTheDoneMark) {
  // A7 has five tiers: the map number of the last Normal map finished.
  AchievementData::SetCurrentLevel(AchievementType::NewPlayer, 4);
  AchievementData::SetCurrentValue(AchievementType::NewPlayer, "", 5);
  OpenPanel(AchievementCantro::kSceneName);
  ASSERT_TRUE(Tap("btnClaimA7"));
  EXPECT_EQ(Gems(), 80);
  // Index 4 is the fifth and last tier. The level stays there after the claim, since 5 would point
  // past the end of the tiers.
  EXPECT_EQ(AchievementData::GetCurrentLevel(AchievementType::NewPlayer), 4);
  EXPECT_FALSE(Row(7)->btnClaim->Owner()->ActiveSelf());
  EXPECT_TRUE(Row(7)->rectDone->ActiveSelf());
}

TEST_F(AchievementPanelTest, PerfectionNamesItsMapAndModeAndCompletesAtAllStars) {
  // 54 is map 5, mode 4, and 23 is map 2, mode 3.
  EXPECT_EQ(Achievement::PerfectionText(54), "WAR IN HEAVEN mode Nightmare");
  EXPECT_EQ(Achievement::PerfectionText(23), "DEFILED LANDS WARFARE mode Crazy Hard");
  // Goes through the real star counter: 15 levels with 3 stars make the 45 that complete the map
  // in this mode.
  for (int level = 1; level <= 15; ++level) LevelData::SetStarLevel("map1", MODE::Normal, level, 3);
  OpenPanel(AchievementCantro::kSceneName);
  EXPECT_EQ(Row(2)->textSub->text, "All stars of ARENA OF OVERWORLD mode Normal");
  ASSERT_TRUE(Tap("btnClaimA2"));
  EXPECT_EQ(Gems(), 30);
  // The tier after map 1 Normal is map 2 Normal, not map 1 in the next mode.
  EXPECT_EQ(Row(2)->textSub->text, "All stars of DEFILED LANDS WARFARE mode Normal");
  EXPECT_FALSE(Interactable("btnClaimA2"));
}

// The percent is cut and not rounded up, so 1 of 3 is 33%. A counter past its target, 9 of 3,
// would be 300% and is held at 100%.
TEST(AchievementProgressTest, ProgressTextIsTheWholePercentKeptInside0To100) {
  EXPECT_EQ(Achievement::ProgressText(0, 3), "0%");
  EXPECT_EQ(Achievement::ProgressText(1, 3), "33%");
  EXPECT_EQ(Achievement::ProgressText(3, 3), "100%");
  EXPECT_EQ(Achievement::ProgressText(9, 3), "100%");
}

}  // namespace
}  // namespace game::testing
