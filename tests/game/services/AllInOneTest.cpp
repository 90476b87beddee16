// The local video service: headless runs answer at once as --ads says; in a window the sponsor
// card shows over the scene, fills its bar on real time and rewards only when it ran to its
// end; skipping, a card already up or a scene change give no reward.
#include <ostream>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/GameData.h"
#include "game/services/AllInOne.h"
#include "game/services/QelRemote.h"
#include "game/services/SponsorOverlay.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/UiKit.h"
#include "tests/engine/render/SoftwareTarget.h"
#include "tests/support/FreshGameTest.h"

namespace game {
namespace {

using Answer = AllInOne::Answer;

// Puts the video service through its two ways of answering. Headless, the callback has run before
// the request returns, and the answer follows LaunchOptions::ads; in a window a sponsor card
// stands between request and answer, and its end, a skip or a scene load decides the result. Tests
// read that result from lastAnswer, the callback's counter and SponsorOverlay::Current, which is
// null when no card is up. The service is a single shared instance, so the command line options
// and the remote pause are set before each request that depends on them.
struct HeadlessCase {
  const char* name;
  const char* ads;
  bool available;
  int rewards;
  Answer answer;
};

void PrintTo(const HeadlessCase& c, std::ostream* os) { *os << c.name; }

class AllInOneHeadlessTest : public testsupport::FreshGameTest,
                             public testing::WithParamInterface<HeadlessCase> {};

TEST_P(AllInOneHeadlessTest, AnswersAtOnceAsTheCommandLineSays) {
  const HeadlessCase& c = GetParam();
  LaunchOptions::headless = true;
  LaunchOptions::ads = c.ads;
  AllInOne& ads = AllInOne::Instance();
  EXPECT_EQ(ads.IsRewardedVideoAvailable(), c.available);
  int rewards = 0;
  // No frame runs before the counter is read, so the reward has to be given inside the call.
  ads.ShowRewardedVideo([&] { ++rewards; });
  EXPECT_EQ(rewards, c.rewards);
  EXPECT_EQ(ads.lastAnswer, c.answer);
  EXPECT_EQ(SponsorOverlay::Current(), nullptr) << "no card headless";
  int closed = 0;
  ads.ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 1) << "an interstitial always gives the screen back";
  // 300 frames are five seconds, enough for a late or repeated reward to show.
  Frames(300);
  EXPECT_EQ(rewards, c.rewards);
}

// An empty option behaves like "complete". A skipped video still counts as available beforehand,
// while "unavailable" already says no to the question.
INSTANTIATE_TEST_SUITE_P(Ads, AllInOneHeadlessTest,
                         testing::Values(HeadlessCase{"Default", "", true, 1, Answer::Completed},
                                         HeadlessCase{"Complete", "complete", true, 1, Answer::Completed},
                                         HeadlessCase{"Skip", "skip", true, 0, Answer::Skipped},
                                         HeadlessCase{"Unavailable", "unavailable", false, 0,
                                                      Answer::Unavailable}),
                         [](const testing::TestParamInfo<HeadlessCase>& info) { return info.param.name; });

using AllInOneCountTest = testsupport::FreshGameTest;

TEST_F(AllInOneCountTest, InterstitialsKeepTheRemotePauseAndCountWhatWasShown) {
  LaunchOptions::headless = true;
  // The pause between two interstitials, in seconds.
  QelRemote::TimeResetADS = 120;
  AllInOne& ads = AllInOne::Instance();
  int closed = 0;
  ads.ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(ads.lastAnswer, Answer::Completed);
  EXPECT_EQ(rf::Prefs::GetInt("CountADS", 0), 1);
  // 60 frames make a second, so this is 7140 frames, one second short of the pause.
  Frames(60 * 119);
  ads.ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(ads.lastAnswer, Answer::TooSoon) << "119 s after the last one";
  EXPECT_EQ(rf::Prefs::GetInt("CountADS", 0), 1);
  EXPECT_EQ(closed, 2) << "the caller goes on either way";
  // Now 7201 frames have passed since the first one, just over 120 seconds. The refused request in
  // between must not restart the pause, or this one would be too soon as well.
  Frames(60 * 1 + 1);
  // A caller with nothing to do afterwards may pass null.
  ads.ShowInterstitial(nullptr);
  EXPECT_EQ(ads.lastAnswer, Answer::Completed) << "the pause is over";
  EXPECT_EQ(rf::Prefs::GetInt("CountADS", 0), 2);

  // One that cannot be shown neither counts nor starts a pause.
  QelRemote::TimeResetADS = 0;
  // The pause was set to 0 just above, so the only reason left for not showing is that no
  // interstitial is available.
  LaunchOptions::ads = "unavailable";
  ads.ShowInterstitial(nullptr);
  EXPECT_EQ(rf::Prefs::GetInt("CountADS", 0), 2);
}

TEST_F(AllInOneCountTest, EveryRewardedVideoWatchedToTheEndCounts) {
  LaunchOptions::headless = true;
  AllInOne& ads = AllInOne::Instance();
  // Two of the four are watched to the end; the skipped and the unavailable one add nothing, which
  // gives 2.
  for (const char* answer : {"complete", "skip", "complete", "unavailable"}) {
    LaunchOptions::ads = answer;
    ads.ShowRewardedVideo(nullptr);
  }
  EXPECT_EQ(GameData::CountVideoAllTime(), 2);
}

class AllInOneWindowTest : public testsupport::FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    // Set after the base SetUp, so the windowed mode is the last word before the test runs.
    LaunchOptions::headless = false;
    ASSERT_NE(rf::SceneManager::ActiveScene(), nullptr);
  }
  // Finds the button by name below the current card; null when no card is up or it has no such
  // button. The pointer is good only as long as the card is.
  static rf::Button* SkipButton() {
    SponsorOverlay* card = SponsorOverlay::Current();
    if (!card) return nullptr;
    std::vector<rf::Button*> buttons;
    card->Owner()->GetComponentsInChildren(buttons);
    for (rf::Button* b : buttons) {
      if (b->Owner()->Name() == SponsorOverlay::kSkipButtonName) return b;
    }
    return nullptr;
  }
};

TEST_F(AllInOneWindowTest, TheCardRunsItsSecondsOfRealTimeThenRewardsOnce) {
  rf::Time::SetTimeScale(0);  // a paused game: the card still runs
  int rewards = 0;
  AllInOne::Instance().ShowRewardedVideo([&] { ++rewards; });
  SponsorOverlay* card = SponsorOverlay::Current();
  ASSERT_NE(card, nullptr);
  // The card is destroyed when it ends, so the raw pointer must not be used after that; this
  // reference turns false instead and can still be asked.
  rf::Ref<rf::Object> cardObject(card->Owner());
  EXPECT_NE(SkipButton(), nullptr);
  EXPECT_GE(card->duration, 3.0f);
  EXPECT_LE(card->duration, 5.0f);
  EXPECT_FALSE(AllInOne::Instance().IsRewardedVideoAvailable()) << "one card at a time";

  // Taken while the card is alive. A duration of 3 to 5 seconds makes 180 to 300 frames.
  int frames = static_cast<int>(card->duration * 60);
  Frames(frames / 2);
  EXPECT_NEAR(card->progress->fillAmount, 0.5f, 0.02f);
  EXPECT_EQ(rewards, 0);
  // Stops about three frames before the end. With a 4 second card, 120 + 117 = 237 of 240 frames
  // have run and no reward may have come; the six below reach 243, which leaves room for rounding
  // on both sides.
  Frames(frames / 2 - 3);
  EXPECT_EQ(rewards, 0);
  Frames(6);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(AllInOne::Instance().lastAnswer, Answer::Completed);
  EXPECT_FALSE(cardObject);
  EXPECT_EQ(SponsorOverlay::Current(), nullptr);
  // Well after the card is gone, the reward must not come a second time.
  Frames(300);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AllInOneWindowTest, SkippingClosesTheCardWithoutAReward) {
  int rewards = 0;
  AllInOne::Instance().ShowRewardedVideo([&] { ++rewards; });
  // One second, less than the shortest card, so it is still up to be skipped.
  Frames(60);
  rf::Button* skip = SkipButton();
  ASSERT_NE(skip, nullptr);
  ASSERT_TRUE(skip->Click());
  Frames(1);
  EXPECT_EQ(SponsorOverlay::Current(), nullptr);
  EXPECT_EQ(AllInOne::Instance().lastAnswer, Answer::Skipped);
  // Longer than what the card had left, so a reward that was only delayed would show up.
  Frames(300);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(AllInOne::Instance().IsRewardedVideoAvailable());
}

TEST_F(AllInOneWindowTest, ASecondRequestWhileACardIsUpIsUnavailableAndTheFirstStillRewards) {
  int first = 0;
  int second = 0;
  AllInOne::Instance().ShowRewardedVideo([&] { ++first; });
  SponsorOverlay* card = SponsorOverlay::Current();
  // The second request is turned down at once and not kept for later: its callback still has not
  // run when the first card is over.
  AllInOne::Instance().ShowRewardedVideo([&] { ++second; });
  EXPECT_EQ(AllInOne::Instance().lastAnswer, Answer::Unavailable);
  EXPECT_EQ(SponsorOverlay::Current(), card);
  // Six seconds, more than the longest card lasts.
  Frames(6 * 60);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(AllInOneWindowTest, ALoadedSceneTakesTheCardAwayWithoutAReward) {
  int index = 900;  // out of the game's range
  for (const char* name : {"UnderTheCard", "NextForTheCard"}) {
    rf::SceneDefinition scene;
    scene.name = name;
    // Each registered scene gets a build index of its own, 900 and 901.
    scene.buildIndex = index++;
    // The scenes stay empty, as only the change from one to the other matters.
    scene.build = [](rf::Scene&) {};
    rf::SceneManager::Register(std::move(scene));
  }
  // The card is to come up over a scene of this test, so that the load further down really
  // replaces what is under it.
  rf::SceneManager::LoadScene("UnderTheCard");
  Frames(1);
  ASSERT_EQ(rf::SceneManager::ActiveScene()->Name(), "UnderTheCard");
  int rewards = 0;
  AllInOne::Instance().ShowRewardedVideo([&] { ++rewards; });
  // Half a second: the card is up and far from its end when the next scene is asked for.
  Frames(30);
  rf::SceneManager::LoadScene("NextForTheCard");
  // Runs past the time at which the card would have ended and paid.
  Frames(6 * 60);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(SponsorOverlay::Current(), nullptr);
}

TEST_F(AllInOneWindowTest, AnInterstitialShowsTheCardAndGivesTheScreenBackEitherWay) {
  QelRemote::TimeResetADS = 0;  // no pause between them here
  int closed = 0;
  AllInOne::Instance().ShowInterstitial([&] { ++closed; });
  ASSERT_NE(SponsorOverlay::Current(), nullptr);
  Frames(30);
  EXPECT_EQ(closed, 0);
  // The callback runs inside the click, so the next line checks it without a frame between.
  SkipButton()->Click();
  EXPECT_EQ(closed, 1);
  AllInOne::Instance().ShowInterstitial([&] { ++closed; });
  // This time the card runs out by itself; the screen comes back as it did after the skip, but the
  // answer is Completed.
  Frames(6 * 60);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(AllInOne::Instance().lastAnswer, Answer::Completed);
}

TEST_F(AllInOneWindowTest, TheCardCoversEverythingAndTakesThePointers) {
  AllInOne::Instance().ShowRewardedVideo(nullptr);
  SponsorOverlay* card = SponsorOverlay::Current();
  ASSERT_NE(card, nullptr);
  std::vector<rf::Image*> images;
  card->Owner()->GetComponentsInChildren(images);
  ASSERT_FALSE(images.empty());
  // Relies on the card's full-screen image being the first one found below its owner.
  rf::Image* dim = images.front();
  // With its own sorting the image does not depend on where the card sits in the tree; as a
  // raycast target it also catches the pointers meant for what lies under it.
  EXPECT_TRUE(dim->overrideSorting);
  EXPECT_EQ(dim->sortingLayer, "UI");
  EXPECT_TRUE(dim->raycastTarget);
  EXPECT_TRUE(dim->ContainsCanvasPoint({600, 330}));
}

// Drawn: a bright panel of the scene under the card no longer shows anywhere on screen.
TEST_F(AllInOneWindowTest, TheDrawnCardHidesThePanelsUnderIt) {
  constexpr rf::Color kLoud = rf::Color::Rgb(0x00ff00);
  rf::Object* hud = rf::SceneManager::ActiveScene()->CreateObject("HUD");
  ui::AddImage(hud, "Loud", {0, 0}, {1280, 720}, kLoud);
  // A quarter of the panel's 1280 x 720 in each direction, which keeps the shape and makes the
  // drawing cheap.
  rf::testing::SoftwareTarget target(320, 180);
  ASSERT_TRUE(target.Ok());
  // Draws the scenes anew on each call, so the same count can be taken before and after the card.
  auto loudPixels = [&] {
    target.RenderScenes();
    rf::PixelBuffer pixels = target.Pixels();
    int n = 0;
    for (int y = 0; y < target.Height(); y += 4) {
      // Every fourth pixel in both directions is enough: 80 x 45 = 3600 samples. The tolerance of
      // 8 lets slightly changed colours still count as the loud one.
      for (int x = 0; x < target.Width(); x += 4) n += rf::testing::Near(pixels.At(x, y), kLoud, 8);
    }
    return n;
  };
  // Proves that the panel is really drawn first; without this, the 0 below would also come from an
  // empty picture.
  ASSERT_GT(loudPixels(), 1000);
  AllInOne::Instance().ShowRewardedVideo(nullptr);
  // Gives the card a frame to take its place before the scenes are drawn again.
  Frames(1);
  EXPECT_EQ(loudPixels(), 0);
}

}  // namespace
}  // namespace game
