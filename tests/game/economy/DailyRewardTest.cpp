// The daily login reward: which week and day a login day uses, the claim, the video double
// before or after it, the membership bonus and the hero day, on the real panel.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/data/CharacterData.h"
#include "game/data/GameData.h"
#include "game/economy/DailyManager.h"
#include "game/economy/UICharacterShow.h"
#include "game/services/RewardedVideo.h"
#include "game/shell/LaunchOptions.h"
#include "tests/game/economy/RewardTestKit.h"

namespace game::testing {
namespace {

// Checks the step from a login day to its week and day as a plain function, then plays whole
// claims on the daily panel. The panel tests store the login day, open the scene, tap, and let
// half a second of frames pass before they read the wallet, because a claim is paid some time
// after its tap. LaunchOptions::ads decides how the video answers and is set before the double
// button is pressed. Claimed days and taken doubles are stored outside the panel, so they outlast
// its closing.
struct WeekCase {
  int loginDay;
  int week;  // 1 ... 4
  int day;
};

void PrintTo(const WeekCase& c, std::ostream* os) { *os << "login day " << c.loginDay; }

class DailyWeekTest : public ::testing::TestWithParam<WeekCase> {};

TEST_P(DailyWeekTest, LoginDayPicksItsWeekAndDay) {
  DailyManager::WeekDay result = DailyManager::WeekAndDay(GetParam().loginDay);
  // n counts weeks from 0 while dayReal counts days from 1, so just the week needs the + 1.
  EXPECT_EQ(result.n + 1, GetParam().week);
  EXPECT_EQ(result.dayReal, GetParam().day);
}

// From day 22 on the week stays 4 while the day keeps turning: 29 is week 4, day 1 again, and for
// 100, 99 % 7 is 1, which makes day 2.
INSTANTIATE_TEST_SUITE_P(Days, DailyWeekTest,
                         ::testing::Values(WeekCase{1, 1, 1}, WeekCase{7, 1, 7}, WeekCase{8, 2, 1},
                                           WeekCase{14, 2, 7}, WeekCase{15, 3, 1}, WeekCase{21, 3, 7},
                                           WeekCase{29, 4, 1}, WeekCase{30, 4, 2}, WeekCase{35, 4, 7},
                                           WeekCase{100, 4, 2}),
                         [](const ::testing::TestParamInfo<WeekCase>& info) {
                           return "Day" + std::to_string(info.param.loginDay);
                         });

class DailyPanelTest : public RewardTest {
 protected:
  // The day is stored before the scene opens, so the panel comes up on it.
  void Open(int loginDay) {
    GameData::SetDayCount(loginDay);
    OpenPanel(DailyManager::kSceneName);
  }
  // An empty text also stands for a panel or label that was not found, so it is compared with a
  // full text and not tested for being empty.
  static std::string Status() {
    rf::Object* found =
        rf::SceneManager::GetSceneByName(DailyManager::kSceneName)->FindObject("DailyRewardPanel");
    auto* label = found ? found->FindDescendant("textStatus")->GetComponent<rf::Label>() : nullptr;
    return label ? label->text : "";
  }
};

// The shipped first week: day 1 pays 10 gems, day 2 500 gold, day 7 the hero.
TEST_F(DailyPanelTest, ClaimPaysOnceAndALaterDoublePaysTheSameAgain) {
  LaunchOptions::ads = "complete";
  Open(1);
  EXPECT_FALSE(Interactable("btnDay2")) << "only today can be pressed";
  ASSERT_TRUE(Tap("btnDay1"));
  Seconds(0.5);
  EXPECT_EQ(Gems(), 10);
  EXPECT_TRUE(GameData::GetDayRewarded("day1"));
  EXPECT_FALSE(Interactable("btnDay1"));
  ASSERT_TRUE(Tap(DailyManager::kDoubleButton));
  Seconds(0.5);
  EXPECT_EQ(Gems(), 20);
  EXPECT_FALSE(Interactable(DailyManager::kDoubleButton));
  // The tap may be accepted or not; the check fails when it is accepted and the gems change at
  // once. The wait and the check after it catch a payment that comes later.
  EXPECT_FALSE(Tap("btnDay1") && Gems() != 20);
  Seconds(0.5);
  EXPECT_EQ(Gems(), 20);
}

TEST_F(DailyPanelTest, DoubleFirstPressesTheDayAndPaysTwiceOnce) {
  LaunchOptions::ads = "complete";
  Open(1);
  // Nothing was claimed before this tap, so the button has to press the day itself: 10 gems for
  // the claim and 10 for the double.
  ASSERT_TRUE(Tap(DailyManager::kDoubleButton));
  Seconds(0.5);
  EXPECT_EQ(Gems(), 20);
  EXPECT_TRUE(GameData::GetDayRewarded("day1"));
  EXPECT_TRUE(DailyManager::DoubleTaken(1));
  EXPECT_FALSE(Interactable("btnDay1"));
}

TEST_F(DailyPanelTest, DoubleTappedWhileTheClaimIsOnItsWayPaysOnce) {
  LaunchOptions::ads = "complete";
  Open(1);
  ASSERT_TRUE(Tap("btnDay1"));
  // No frame passes between the two taps, so the claim is still pending here. One claim and one
  // double make 20; a second claim started by the button would make 30.
  ASSERT_TRUE(Tap(DailyManager::kDoubleButton));
  Seconds(0.5);
  EXPECT_EQ(Gems(), 20);
}

TEST_F(DailyPanelTest, SkippedOrUnavailableVideoPaysNothingAndSaysSo) {
  for (const char* answer : {"skip", "unavailable"}) {
    LaunchOptions::ads = answer;
    Open(1);
    ASSERT_TRUE(Tap(DailyManager::kDoubleButton));
    Seconds(0.5);
    EXPECT_EQ(Gems(), 0) << answer;
    EXPECT_FALSE(DailyManager::DoubleTaken(1));
    EXPECT_TRUE(Interactable("btnDay1"));
    EXPECT_EQ(Status(),
              std::string(answer) == "skip" ? RewardedVideo::kSkippedText : RewardedVideo::kUnavailableText);
    // The next answer needs a newly opened panel, and the two frames give the asynchronous unload
    // time to finish. The first answer left the day unclaimed, so both passes start alike.
    rf::SceneManager::UnloadSceneAsync(DailyManager::kSceneName);
    Frames(2);
  }
}

TEST_F(DailyPanelTest, MembersGetTheBonusTheDayShows) {
  GameData::SetUserVip(1);  // daily rewards x1.5
  Open(2);
  ASSERT_TRUE(Tap("btnDay2"));
  Seconds(0.5);
  // The day's 500 gold x 1.5.
  EXPECT_EQ(Gold(), 750);
}

TEST_F(DailyPanelTest, TheHeroDayGivesTheHeroOnceAndCannotBeDoubled) {
  LaunchOptions::ads = "complete";
  Open(7);
  // The button is off before the claim, although the video would complete, so it is the kind of
  // reward that blocks the double and not one already taken.
  EXPECT_FALSE(Interactable(DailyManager::kDoubleButton));
  ASSERT_TRUE(Tap("btnDay7"));
  Seconds(0.5);
  EXPECT_TRUE(CharacterData::GetCharacterUnlock(DailyManager::kDailyHero));
  std::vector<UICharacterShow*> shown;
  rf::SceneManager::GetSceneByName(DailyManager::kSceneName)->FindComponents(shown);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(GameData::CountHeroUnlock(), 1);
}

TEST_F(DailyPanelTest, AClaimedDayStaysClaimedWhenThePanelOpensAgain) {
  Open(3);
  ASSERT_TRUE(Tap("btnDay3"));
  Seconds(0.5);
  // Remembered instead of written as a number, so the test does not depend on what day 3 pays.
  int gems = Gems();
  rf::SceneManager::UnloadSceneAsync(DailyManager::kSceneName);
  Frames(2);
  Open(3);
  EXPECT_FALSE(Interactable("btnDay3"));
  EXPECT_FALSE(Tap("btnDay3") && Gems() != gems);
  EXPECT_EQ(Gems(), gems);
}

}  // namespace
}  // namespace game::testing
