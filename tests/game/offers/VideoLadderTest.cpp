// The video ladder: amounts by player level, rungs taken strictly in order, a video that is
// not watched to the end pays nothing, and the shop's video buttons with their daily limits.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/data/VideoRewardData.h"
#include "game/economy/RewardVideo.h"
#include "game/offers/VideoRewardManager.h"
#include "game/services/RewardedVideo.h"
#include "game/shell/LaunchOptions.h"
#include "tests/game/economy/RewardTestKit.h"

namespace game::testing {
namespace {

// Follows rewarded videos from the amount formula, through the ladder's panel, to the buttons of
// the shop. The panel tests set the answer that the video service will give, open the offer scene,
// tap a rung and wait half a second for the payout before reading gold, gems and the stored count.
// That count decides which single rung can be tapped next. The shop buttons keep daily counts of
// their own, and the day roll clears those.
TEST(VideoLadderValueTest, TheRewardGrowsLinearlyWithThePlayerLevel) {
  // The three amounts fit low + (high - low) * level / 100: 100 + 900 * 1 / 100 = 109, then 550 at
  // level 50 and the full 1000 at level 100. Level 0 gives the low value, 15.
  EXPECT_EQ(VideoRewardManager::ValueAtLevel(1000, 100, 1), 109);
  EXPECT_EQ(VideoRewardManager::ValueAtLevel(1000, 100, 50), 550);
  EXPECT_EQ(VideoRewardManager::ValueAtLevel(1000, 100, 100), 1000);
  EXPECT_EQ(VideoRewardManager::ValueAtLevel(25, 15, 0), 15);
}

class VideoLadderTest : public RewardTest {
 protected:
  // Needs the offer scene to be loaded, so call it only after OpenPanel.
  static std::string Status() {
    rf::Object* panel =
        rf::SceneManager::GetSceneByName(VideoRewardManager::kSceneName)->FindObject("VideoRewardPanel");
    return panel->FindDescendant("textStatus")->GetComponent<rf::Label>()->text;
  }
  // Rungs are numbered from 1, as in the names of their buttons.
  static std::string Rung(int n) { return std::string(VideoRewardManager::kRungPrefix) + std::to_string(n); }
};

TEST_F(VideoLadderTest, RungsAreTakenInOrderAndEachPaysOnce) {
  LaunchOptions::ads = "complete";
  OpenPanel(VideoRewardManager::kSceneName);
  EXPECT_TRUE(Interactable(Rung(1)));
  // The number is streamed so that a failure tells which rung was open too early.
  for (int n = 2; n <= 5; ++n) EXPECT_FALSE(Interactable(Rung(n))) << n;
  ASSERT_TRUE(Tap(Rung(1)));
  Seconds(0.5);
  EXPECT_EQ(Gold(), 109);  // player level 1
  EXPECT_EQ(VideoRewardData::CountVideo(), 1);
  EXPECT_FALSE(Interactable(Rung(1)));
  EXPECT_TRUE(Interactable(Rung(2)));
  EXPECT_FALSE(Interactable(Rung(3)));
  for (int n = 2; n <= 5; ++n) {
    ASSERT_TRUE(Tap(Rung(n)));
    Seconds(0.5);
  }
  EXPECT_EQ(VideoRewardData::CountVideo(), 5);
  // 109 is the first rung's gold checked above; the four later rungs add the other 322.
  EXPECT_EQ(Gold(), 109 + 322);
  EXPECT_EQ(Gems(), 10 + 25);
  EXPECT_EQ(GameData::TotalGem(), 0) << "video gems do not count toward the membership";
  EXPECT_EQ(GameData::CountVideoAllTime(), 5);
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(Interactable(Rung(n)));
}

TEST_F(VideoLadderTest, ASkippedVideoPaysNothingAndTheRungWaits) {
  LaunchOptions::ads = "skip";
  OpenPanel(VideoRewardManager::kSceneName);
  ASSERT_TRUE(Tap(Rung(1)));
  Seconds(0.5);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(VideoRewardData::CountVideo(), 0);
  EXPECT_TRUE(Interactable(Rung(1)));
  EXPECT_EQ(Status(), RewardedVideo::kSkippedText);
  // A skipped video leaves the all-time count alone too, not only the ladder's own.
  EXPECT_EQ(GameData::CountVideoAllTime(), 0);
}

TEST_F(VideoLadderTest, ALadderTakenEarlierTodayShowsItsTakenRungs) {
  // Stored before the panel opens, which has to work out its rungs from it: two taken leaves the
  // third open.
  VideoRewardData::SetCountVideo(2);
  OpenPanel(VideoRewardManager::kSceneName);
  EXPECT_FALSE(Interactable(Rung(1)));
  EXPECT_FALSE(Interactable(Rung(2)));
  EXPECT_TRUE(Interactable(Rung(3)));
}

TEST_F(VideoLadderTest, AShopVideoButtonCountsDownToItsDailyLimit) {
  LaunchOptions::ads = "complete";
  rf::Object* shop = Root("Shop");
  RewardVideo* gold =
      RewardVideo::Build(shop, "btnVideoGold", {0, 0}, TypeReward::Gold, VideoType::GoldShop, 500);
  // Only the reward and video type differ in kind from the gold button, yet this one is used up
  // after a single video instead of five.
  RewardVideo* gem = RewardVideo::Build(shop, "btnVideoGem", {0, -200}, TypeReward::Gem, VideoType::None, 10);
  Frames(3);
  EXPECT_EQ(gold->textCountVideo->text, "5 left today");
  for (int watched = 1; watched <= 5; ++watched) {
    ASSERT_TRUE(Tap("btnVideoGold")) << watched;
    Seconds(0.5);
  }
  // Five videos of 500 gold each.
  EXPECT_EQ(Gold(), 2500);
  EXPECT_TRUE(GameData::GetRewardVideo(TypeReward::Gold, VideoType::GoldShop));
  EXPECT_FALSE(Interactable("btnVideoGold"));
  EXPECT_EQ(gold->textCountVideo->text, "Come back tomorrow");
  ASSERT_TRUE(Tap("btnVideoGem"));
  Seconds(0.5);
  EXPECT_EQ(Gems(), 10);
  EXPECT_FALSE(Interactable("btnVideoGem")) << "one gem video a day";
  (void)gem;
  GameData::ResetAllRewardVideo();  // the day roll
  // A new button under a new name, because the used-up one is still there and taps find buttons by
  // name. It has to read the cleared count as it is built.
  RewardVideo* again =
      RewardVideo::Build(shop, "btnVideoGold2", {300, 0}, TypeReward::Gold, VideoType::GoldShop, 500);
  Frames(3);
  EXPECT_TRUE(again->btn->IsInteractable());
}

}  // namespace
}  // namespace game::testing
