// Membership: the rank from the membership total, the announcement once per rank, the rank's
// survival entries and stamina, and the daily gem gift.
#include <gtest/gtest.h>

#include <ostream>

#include "game/data/GameData.h"
#include "game/data/SurvivalData.h"
#include "game/data/VipMemberData.h"
#include "game/economy/RewardPayout.h"
#include "game/economy/StaminaManager.h"
#include "game/offers/VipContainer.h"
#include "game/offers/VipPanels.h"
#include "tests/game/economy/RewardTestKit.h"

namespace game::testing {
namespace {

// Checks how the membership total turns into a rank, and what reaching a rank sets off in the
// menu. The first tests use plain functions on a total; the menu tests store a total, build the
// membership manager and let time pass, because the announcement and the daily gift come one after
// the other. Preferences and game data carry the state between two builds, so a second Menu call
// stands for coming back to the menu. A gift has to wait until the announcement is closed with its
// button.
struct RankCase {
  int total;
  int rank;
  // The total needed for the next rank; at the top rank it stays at 30000, as there is nothing
  // further to reach.
  float next;
  // Measured from zero and not from the rank's own threshold: 500 of 2000 gives 0.25 although rank
  // 1 has only just begun.
  float ratio;
};

void PrintTo(const RankCase& c, std::ostream* os) { *os << c.total << " gems"; }

class VipRankTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(VipRankTest, TheTotalGivesTheRankAndItsProgress) {
  VipState state = VipContainer::StateFor(GetParam().total);
  EXPECT_EQ(state.vipRank, GetParam().rank);
  EXPECT_FLOAT_EQ(state.nextValue, GetParam().next);
  EXPECT_NEAR(state.ratio, GetParam().ratio, 1e-4);
}

// Most rows sit in pairs on the two sides of a threshold, such as 499 and 500 or 29999 and 30000.
// The last one, far above the top, shows that the ratio stops at 1.
INSTANTIATE_TEST_SUITE_P(Totals, VipRankTest,
                         ::testing::Values(RankCase{0, 0, 500, 0}, RankCase{499, 0, 500, 0.998f},
                                           RankCase{500, 1, 2000, 0.25f}, RankCase{1999, 1, 2000, 0.9995f},
                                           RankCase{2000, 2, 7000, 2000.0f / 7000},
                                           RankCase{29999, 4, 30000, 29999.0f / 30000},
                                           RankCase{30000, 5, 30000, 1}, RankCase{1000000, 5, 30000, 1}),
                         [](const ::testing::TestParamInfo<RankCase>& info) {
                           // Built from the total, which therefore has to differ in each row.
                           return "Total" + std::to_string(info.param.total);
                         });

TEST(VipTextTest, ProgressNextRankAndBenefits) {
  VipState state = VipContainer::StateFor(499);
  EXPECT_EQ(VipContainer::GetProcess(state), "( 499/500 )");
  EXPECT_EQ(VipContainer::VipNext(state), "VIP1");
  std::vector<std::string> items = VipContainer::BenefitItems(VipContainer::BenefitText(1));
  // Fatal, because front and back below must not be called on an empty list.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items.front(), "Maximum stamina up to 150");
  EXPECT_EQ(items.back(), "Remove ads");
  EXPECT_EQ(VipContainer::BenefitItems(VipContainer::BenefitText(5)).size(), 9u);
  // Rank 0 has no benefits, which gives an empty text and not an error.
  EXPECT_EQ(VipContainer::BenefitText(0), "");
}

class VipMenuTest : public RewardTest {
 protected:
  // Builds a new manager on each call, so a test can enter the menu again; what was already
  // announced or given must come from stored data.
  UserVipManager* Menu() {
    rf::Object* root = Root("MenuScreen");
    return UserVipManager::Build(root, {0, 0}, root);
  }
  template <class T>
  static int Shown() {
    std::vector<T*> found;
    rf::SceneManager::Persistent().FindComponents(found, true);
    return static_cast<int>(found.size());
  }
};

TEST_F(VipMenuTest, FiveHundredGemsReachRankOneOnceWithItsStaminaAndSurvivalEntries) {
  GameData::SetDayCount(1);
  GameData::SetTotalGem(500);
  StaminaManager::Instance();
  Menu();
  Seconds(1);
  EXPECT_EQ(GameData::UserVip(), 1);
  EXPECT_EQ(Shown<UIVipUnlock>(), 1);
  // The lasting mark that rank 1 was announced; it is what a later visit can go by once the panel
  // itself is gone.
  EXPECT_EQ(rf::Prefs::GetInt("VipUnlock1", 0), 1);
  EXPECT_EQ(SurvivalData::CountPlayVip(), 1);
  EXPECT_EQ(SurvivalData::CountPlay(), 3);
  EXPECT_EQ(StaminaManager::MaxStamina(), 150);
  std::string shown = StaminaManager::Instance()->Info();
  // Compares only the part from the slash on, so the test depends on the maximum and not on the
  // current stamina.
  EXPECT_EQ(shown.substr(shown.find('/')), "/150");
  EXPECT_EQ(Shown<UIVipReward>(), 0) << "rank 1 has no daily gems";
  EXPECT_FALSE(VipMemberData::VipRewarded());
  ASSERT_TRUE(Tap(UIVipUnlock::kOkButton));
  Seconds(1);
  EXPECT_EQ(Shown<UIVipUnlock>(), 0);
  Menu();  // the menu again
  Seconds(1);
  EXPECT_EQ(Shown<UIVipUnlock>(), 0) << "announced once";
}

TEST_F(VipMenuTest, CrossingTwoThresholdsAnnouncesTheHigherRankOnly) {
  GameData::SetTotalGem(600);
  Menu();
  Seconds(1);
  // Closes the rank 1 announcement, or it would be counted with the one expected below.
  Tap(UIVipUnlock::kOkButton);
  Seconds(1);
  // 600 + 7000 = 7600, which passes the thresholds at 2000 and 7000 in one payment.
  RewardPayout::Pay(TypeReward::Gem, 7000);  // counted: the total reaches rank 3
  Seconds(1);
  EXPECT_EQ(GameData::UserVip(), 3);
  // The rank that was jumped over is not marked as announced.
  EXPECT_EQ(rf::Prefs::GetInt("VipUnlock2", 0), 0);
  EXPECT_EQ(rf::Prefs::GetInt("VipUnlock3", 0), 1);
  std::vector<UIVipUnlock*> shown;
  rf::SceneManager::Persistent().FindComponents(shown, true);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->rank, 3);
}

TEST_F(VipMenuTest, TheDailyGiftComesOncePerDayAfterTheAnnouncement) {
  GameData::SetDayCount(4);
  GameData::SetTotalGem(2000);  // rank 2: 10 gems a day
  Menu();
  Seconds(1);
  EXPECT_EQ(Shown<UIVipReward>(), 0) << "it waits for the announcement";
  ASSERT_TRUE(Tap(UIVipUnlock::kOkButton));
  // Longer than the other waits: the announcement has to close before the gift can appear.
  Seconds(1.5);
  EXPECT_EQ(Shown<UIVipReward>(), 1);
  EXPECT_EQ(Gems(), 10);
  EXPECT_TRUE(VipMemberData::VipRewarded());
  EXPECT_EQ(GameData::TotalGem(), 2000) << "the gift does not count toward the membership";
  ASSERT_TRUE(Tap(UIVipReward::kOkButton));
  Seconds(1);
  Menu();
  Seconds(1);
  EXPECT_EQ(Shown<UIVipReward>(), 0) << "once a day";
  // Only the day changes here, so the second gift, 10 + 10 = 20 gems, can come from nothing else.
  GameData::SetDayCount(5);
  Menu();
  Seconds(1);
  EXPECT_EQ(Gems(), 20);
}

}  // namespace
}  // namespace game::testing
