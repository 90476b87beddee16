// The reward panels shown on the menu's home page and the reward boxes on the level pages, as
// a player meets them: the daily panel opens by itself on the first visit of a day whose reward
// is unclaimed, both panels sit on the home page and are gone once closed, and each level page
// shows its three boxes (open, waiting, locked) beside the level buttons at every screen size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "app/HeadlessFrontEnd.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/Widget.h"
#include "game/data/GameData.h"
#include "game/economy/RewardArt.h"
#include "game/menus/PageReward.h"
#include "game/menus/SelectLevelManager.h"
#include "game/shell/CacheScene.h"
#include "tests/support/Picture.h"
#include "tests/support/Taps.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::TapButton;

// Searches the loaded scenes, each root first and then its descendants. An object already marked
// for destruction counts as gone, so a null result can mean absent or closing. Under one root only
// the hit from FindDescendant is looked at; if that one is pending destroy, the search moves on to
// the next root.
rf::Object* Find(const char* name) {
  for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
    for (const auto& root : scene->Roots()) {
      if (root->Name() == name && !root->IsPendingDestroy()) return root.get();
      if (rf::Object* found = root->FindDescendant(name); found && !found->IsPendingDestroy()) return found;
    }
  }
  return nullptr;
}

class RewardPanelsTest : public testing::Test {
 protected:
  // GoogleTest calls this before the test body, so a Store in the body, made before OpenMenu,
  // overrides these values, as the name screen test does with StartGame.
  void SetUp() override {
    // A returning player past the first fight, the campaign pointer and the name screen.
    for (const char* key : {"bStartTutorial", "CheckUpdate_Qel", "bCompleteFight", "StartGame"})
      Store(key, 1);
  }
  void TearDown() override { session.Stop(); }
  void Store(const std::string& key, int value) {
    rf::PrefsStore::Open(dir.File("profile.db"))->SetInt(key, value);
  }
  // Values must be stored before this call. A failed ASSERT in here leaves only this helper, not
  // the calling test.
  void OpenMenu() {
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("profile.db");
    options.seed = 1;
    // The clock is fixed, so a second OpenMenu in one test is still the same day and finds day 1
    // as the profile left it.
    options.now = "2026-03-07T09:00:00";
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
    // The limit of 900 frames turns a start that never reaches the menu into a failure instead of
    // a hang.
    for (int i = 0; i < 900 && rf::SceneManager::ActiveScene()->Name() != "Menu"; ++i) Step(1);
    ASSERT_EQ(rf::SceneManager::ActiveScene()->Name(), "Menu");
    Step(60);
  }
  // Input and UI routing run before each session frame, one frame at a time, so every frame of a
  // long wait gets its own input pass.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      rf::Input::BeginFrame();
      rf::UiRouter::Process();
      session.StepFrames(1);
    }
  }
  // Tries the button once a frame, so it also serves for one that has yet to appear. After a hit
  // it runs 40 more frames before returning; a miss costs all `limit` frames and returns false.
  bool Tap(const char* name, int limit = 300) {
    for (int i = 0; i < limit; ++i) {
      if (TapButton(name)) {
        Step(40);
        return true;
      }
      Step(1);
    }
    return false;
  }
  // The pop-up root `panel` shown under the menu's `anchor`, where the home page borrows it.
  static void ExpectBorrowed(const char* panel, const char* anchor, rf::Vec2 at, float scale) {
    rf::Object* shown = Find(panel);
    ASSERT_NE(shown, nullptr) << panel;
    // Borrowing means the panel hangs under an object of the menu. It then reports Menu as its
    // scene, and its local position is measured from the anchor.
    ASSERT_NE(shown->Parent(), nullptr) << panel << " is still a root of its own scene";
    EXPECT_EQ(shown->Parent()->Name(), anchor);
    EXPECT_EQ(shown->GetScene()->Name(), "Menu");
    EXPECT_FLOAT_EQ(shown->LocalPosition().x, at.x);
    EXPECT_FLOAT_EQ(shown->LocalPosition().y, at.y);
    EXPECT_FLOAT_EQ(shown->LocalScale().x, scale);
    EXPECT_TRUE(shown->ActiveInHierarchy());
  }

  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_F(RewardPanelsTest, TheDailyPanelOpensByItselfOnTheHomePageOnceADayAndGoesWhenClosed) {
  OpenMenu();
  Step(30);  // the panel is looked for every 0.2 s
  ASSERT_TRUE(rf::SceneManager::IsLoaded("DailyReward"));
  ExpectBorrowed("DailyRewardPanel", "daily", {50, 0}, 0.95f);
  // Read with the panel open but the day unclaimed, so the later comparison measures from just
  // before the claim.
  int gems = rf::Prefs::GetInt("GEM", 0);
  ASSERT_TRUE(Tap("btnDay1"));
  EXPECT_TRUE(game::GameData::GetDayRewarded("day1"));
  EXPECT_GT(rf::Prefs::GetInt("GEM", 0), gems) << "day 1 of the first week pays gems";
  ASSERT_TRUE(Tap("btnExitDaily"));
  Step(60);
  EXPECT_FALSE(rf::SceneManager::IsLoaded("DailyReward"));
  // The panel had moved into the Menu scene, so the unloading of DailyReward does not prove by
  // itself that the panel went too.
  EXPECT_EQ(Find("DailyRewardPanel"), nullptr) << "the closed panel is gone from the menu";
  EXPECT_NE(Find("btnCampaign"), nullptr);
  EXPECT_TRUE(TapButton("btnCampaign")) << "nothing covers the home page any more";
}

TEST_F(RewardPanelsTest, AnUnclaimedDayLeftOnceDoesNotOpenAgainOnTheNextVisitThatDay) {
  OpenMenu();
  Step(30);
  ASSERT_TRUE(Tap("btnExitDaily"));
  Step(60);
  // Reloads the menu inside the running session: a second visit on the same day, not a new start.
  rf::SceneManager::LoadScene("Menu");
  Step(90);
  EXPECT_FALSE(rf::SceneManager::IsLoaded("DailyReward"));
  // Day 1 is still unpaid, so the panel stayed shut because it had been seen, not because it was
  // claimed.
  EXPECT_FALSE(game::GameData::GetDayRewarded("day1"));
  // The player can still open it from its button.
  ASSERT_TRUE(Tap("btnDaily"));
  Step(30);
  ExpectBorrowed("DailyRewardPanel", "daily", {50, 0}, 0.95f);
}

TEST_F(RewardPanelsTest, TheDailyPanelWaitsForTheNameScreenAndForAClaimedDay) {
  Store("StartGame", 0);
  OpenMenu();
  Step(30);
  EXPECT_FALSE(rf::SceneManager::IsLoaded("DailyReward")) << "a new player names the hero first";
  session.Stop();
  // With StartGame back at 1, the claimed day is the one thing changed that can keep the panel
  // shut.
  Store("StartGame", 1);
  Store("DayRewarded_day1", 1);
  OpenMenu();
  Step(30);
  EXPECT_FALSE(rf::SceneManager::IsLoaded("DailyReward")) << "today is claimed";
}

TEST_F(RewardPanelsTest, TheAchievementsPanelIsShownOnTheHomePageAndGoesWhenClosed) {
  // With the day claimed the daily panel stays away and cannot cover the achievements button.
  Store("DayRewarded_day1", 1);
  OpenMenu();
  // A static flag outlives a single test in the same process. Clearing it makes the true value
  // checked below come from this opening.
  game::CacheScene::bAchievementChecking = false;
  ASSERT_TRUE(Tap("btnAchievement"));
  Step(40);  // the panel is looked for every 0.5 s
  EXPECT_TRUE(game::CacheScene::bAchievementChecking);
  ExpectBorrowed("AchievementPanel", "archivement", {0, 0}, 1.0f);
  ASSERT_TRUE(Tap("btnExitAchievement"));
  Step(60);
  EXPECT_FALSE(rf::SceneManager::IsLoaded("Achievement"));
  EXPECT_EQ(Find("AchievementPanel"), nullptr);
  EXPECT_TRUE(TapButton("btnCampaign"));
}

// The level pages at a phone's 16:9, a wide 20:9 and a small 5:3 screen.
struct ScreenSize {
  int width;
  int height;
};

// GoogleTest finds this by argument lookup and prints a failing parameter as 1280x720 instead of
// raw bytes.
void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// Gives the suffix of each test's name, which must be unique and hold only letters, digits and
// underscores.
std::string SizeName(const testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class LevelBoxesTest : public testing::TestWithParam<ScreenSize> {
 protected:
  void TearDown() override { session.Stop(); }
  testsupport::TempDir dir;
  app::GameSession session;
  std::unique_ptr<app::HeadlessFrontEnd> front;
};

// Corners of a widget in canvas units.
struct Box {
  float left, right, bottom, top;
};

// Maps two opposite corners and sorts them, so left stays below right even for a mirrored widget.
// An unscaled 100 by 40 widget centred on (200, 50) gives 150, 250, 30, 70. Two corners are enough
// only while the widget is not turned at an angle.
Box BoxOf(const rf::Widget& widget) {
  rf::Vec2 a = widget.Owner()->TransformPoint({-widget.size.x / 2, -widget.size.y / 2});
  rf::Vec2 b = widget.Owner()->TransformPoint({widget.size.x / 2, widget.size.y / 2});
  return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at 150
// and one starting at 150 are clear of each other.
bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST_P(LevelBoxesTest, ThePageShowsAnOpenAWaitingAndALockedBoxClearOfTheLevelButtons) {
  {
    // The inner block lets go of the store before the session starts on the same file.
    auto store = rf::PrefsStore::Open(dir.File("profile.db"));
    for (const char* key :
         {"bStartTutorial", "CheckUpdate_Qel", "bCompleteFight", "StartGame", "DayRewarded_day1"})
      store->SetInt(key, 1);
    store->SetString("PlayerName", "Mira");
    // Levels 1-8 won, 9 open: the box after 4 was opened, the one after 9 waits, 14 is ahead.
    store->SetInt("MaxLevelUnlock_map1_Normal", 9);
    store->SetInt("GetLevelReward_map1Normal_4", 1);
    for (int level = 1; level <= 8; ++level)
      store->SetInt("StarLevel_" + std::to_string(level) + "_map1_Normal", 3);
  }
  app::CommandLine options;
  options.headless = true;
  options.profilePath = dir.File("profile.db");
  options.seed = 1;
  options.now = "2026-03-07T09:00:00";
  front = std::make_unique<app::HeadlessFrontEnd>(GetParam().width, GetParam().height);
  front->Open();
  std::string error;
  ASSERT_TRUE(session.Start(options, error)) << error;
  // Here the front end's PumpEvents stands where the other fixture calls Input and UiRouter
  // itself.
  auto step = [this](int frames) {
    for (int i = 0; i < frames; ++i) {
      front->PumpEvents();
      session.StepFrames(1);
    }
  };
  for (int i = 0; i < 900 && rf::SceneManager::ActiveScene()->Name() != "Menu"; ++i) step(1);
  step(60);
  ASSERT_TRUE(TapButton("btnCampaign"));
  step(60);
  game::SelectLevelManager* levels = game::SelectLevelManager::instance.Get();
  ASSERT_NE(levels, nullptr);
  ASSERT_NE(levels->pageReward, nullptr);
  const auto& boxes = levels->pageReward->boxes;
  EXPECT_TRUE(boxes[0]->bRewarded);
  EXPECT_GT(boxes[0]->imgBox->openness, 0.0f) << "the claimed box after level 4 is open";
  EXPECT_FALSE(boxes[1]->bRewarded);
  EXPECT_EQ(boxes[1]->imgBox->openness, 0.0f) << "the box after level 9 waits closed";
  EXPECT_TRUE(boxes[1]->bUnlocked);
  EXPECT_FALSE(boxes[2]->bUnlocked) << "the box after level 14 is greyed";
  for (const auto* box : boxes) {
    // Position alone would pass for a hidden box, so each must be active before its overlap is
    // tested.
    ASSERT_TRUE(box->Owner()->ActiveInHierarchy());
    for (const auto& button : levels->levelButtons) {
      // Button ids count from 0, hence the + 1 in the message.
      EXPECT_FALSE(Overlap(BoxOf(*box->imgBox), BoxOf(*button.btnLevel->Owner()->GetComponent<rf::Widget>())))
          << "box after level " << box->idLevel << " covers level " << button.id + 1;
    }
  }
  // The variable redirects the pictures to a folder of choice; the size in the file name keeps the
  // three runs from overwriting each other there.
  std::string folder = std::getenv("RAGFIGHT_SHOTS") ? std::getenv("RAGFIGHT_SHOTS") : dir.Path();
  std::string path = folder + "/levelboxes_" + std::to_string(GetParam().width) + "x" +
                     std::to_string(GetParam().height) + ".png";
  ASSERT_TRUE(front->SaveScreenshot(path));
  testsupport::Picture picture(path);
  // Checks the drawn picture, since the state checks above would pass even if the box were never
  // painted.
  EXPECT_GT(picture.Near(0xe4572e, 24).thirds[2], 20)
      << "the red wrapping of the waiting box on the level grid";
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelBoxesTest,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{2400, 1080}, ScreenSize{800, 480}),
                         SizeName);

}  // namespace
