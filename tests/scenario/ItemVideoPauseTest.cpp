// The videos and the battle's pauses, through taps and the back key: the video card holds the
// fight still while it shows and answers the back key as its skip button, a video that pays
// while the pause panel is up leaves the fight standing still until the player continues, and
// the pause panel is never open over a running fight, whatever the order of the taps.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRouter.h"
#include "game/battle/ItemManager.h"
#include "game/battle/panels/UIPause.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/MenuCantro.h"
#include "game/services/SponsorOverlay.h"
#include "game/shell/LaunchOptions.h"
#include "game/skills/SlowmotionManager.h"
#include "tests/support/Taps.h"
#include "tests/support/TempDir.h"

namespace {

using game::ItemManager;
using game::TypeItem;

class ItemVideoPauseTest : public testing::Test {
 protected:
  void SetUp() override {
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("p.db");
    options.scene = "Main";
    options.level = "map1/Normal/1";
    options.seed = 1;
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
    game::LaunchOptions::ads = "complete";
    for (int i = 0; i < 60 * 10 && !FightRuns(); ++i) Frames(1);
    ASSERT_TRUE(FightRuns()) << "the fight never began";
  }
  void TearDown() override {
    game::LaunchOptions::headless = true;
    game::LaunchOptions::ads.clear();
    session.Stop();
  }
  // Frames as the front end runs them: input, UI routing, the engine. Every frame, the pause
  // panel may only be open over a fight that stands still.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      rf::Input::BeginFrame();
      rf::UiRouter::Process();
      session.StepFrames(1);
      if (PausePanelOpen() && rf::Time::TimeScale() != 0 && !ranUnderPanel) {
        ranUnderPanel = true;
        ADD_FAILURE() << "the fight runs under the pause panel";
      }
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60)); }
  void PressBack() {
    rf::Input::QueueKeyDown(rf::BackHandler::kKeyName);
    Frames(1);
    rf::Input::QueueKeyUp(rf::BackHandler::kKeyName);
    Frames(1);
  }
  bool Tap(const char* name) {
    if (!testsupport::TapButton(name)) return false;
    Frames(2);
    return true;
  }
  game::MenuCantro* Menu() const {
    std::vector<game::MenuCantro*> found;
    rf::SceneManager::ActiveScene()->FindComponents(found);
    return found.empty() ? nullptr : found[0];
  }
  bool FightRuns() const {
    ItemManager* items = ItemManager::instance();
    return Menu() && Menu()->PauseButtonShown() && items && items->btnItems[0] &&
           items->btnItems[0]->IsInteractable();
  }
  bool PausePanelOpen() const {
    game::MenuCantro* menu = Menu();
    return menu && menu->uiPause && menu->uiPause->Owner()->ActiveInHierarchy();
  }

  testsupport::TempDir dir;
  app::GameSession session;
  bool ranUnderPanel = false;
};

TEST_F(ItemVideoPauseTest, AVideoThatPaysUnderThePausePanelKeepsTheFightStillUntilThePlayerContinues) {
  // The windowed video: a card over the fight for a few seconds of real time.
  game::LaunchOptions::headless = false;
  game::LaunchOptions::ads.clear();
  ASSERT_TRUE(Tap("btnItemHP"));
  ASSERT_NE(game::SponsorOverlay::Current(), nullptr);
  game::LaunchOptions::headless = true;
  // While it plays the pause panel opens under it. No press of the player's reaches the pause
  // button under the card; a pause from code still may.
  ASSERT_NE(Menu()->btnPause, nullptr);
  Menu()->btnPause->Click();
  Frames(30);
  ASSERT_TRUE(PausePanelOpen());
  double clock = game::SlowmotionManager::timer;
  // The video pays: the capsule is the player's, the fight still stands still.
  Seconds(game::SponsorOverlay::kRewardedSeconds);
  ASSERT_EQ(game::SponsorOverlay::Current(), nullptr);
  EXPECT_EQ(ItemManager::instance()->VideoCount(TypeItem::HEALTH), 1);
  Seconds(5);
  EXPECT_TRUE(PausePanelOpen());
  EXPECT_EQ(rf::Time::TimeScale(), 0);
  EXPECT_EQ(game::SlowmotionManager::timer, clock);
  // Continue: the get-ready count the video owes, then the fight.
  ASSERT_TRUE(Tap("btnContine"));
  Seconds(1);
  EXPECT_FALSE(PausePanelOpen());
  EXPECT_TRUE(ItemManager::instance()->CountingDown());
  EXPECT_EQ(game::SlowmotionManager::timer, clock);
  Seconds(3);
  EXPECT_FALSE(ItemManager::instance()->CountingDown());
  EXPECT_EQ(rf::Time::TimeScale(), 1);
  Seconds(1);
  EXPECT_GT(game::SlowmotionManager::timer, clock);
}

TEST_F(ItemVideoPauseTest, ThePauseButtonAndTheBackKeyDuringTheGetReadyCountLeaveNoRunningFightUnderAPanel) {
  struct Attempt {
    const char* name;
    bool backKey;
  } attempts[] = {{"the pause button", false}, {"the back key", true}};
  const char* items[] = {"btnItemSP", "btnItemATK"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(attempts[i].name);
    ASSERT_TRUE(Tap(items[i]));
    ASSERT_TRUE(ItemManager::instance()->CountingDown());
    Seconds(1);
    if (attempts[i].backKey) {
      PressBack();
    } else {
      Tap("btnPause");
    }
    // Whatever the press did, the count ends, and with no panel up the fight runs again.
    Seconds(4);
    EXPECT_FALSE(ItemManager::instance()->CountingDown());
    if (PausePanelOpen()) {
      ASSERT_TRUE(Tap("btnContine"));
    }
    Seconds(4);
    EXPECT_FALSE(PausePanelOpen());
    EXPECT_EQ(rf::Time::TimeScale(), 1);
  }
}

// The windowed video card over the fight and over the pause panel: the fight stands still for as
// long as the card shows, the back key closes only the card (as its skip button would: no
// reward), and the fight runs again only when nothing else holds it.
TEST_F(ItemVideoPauseTest, TheVideoCardHoldsTheFightStillAndTheBackKeySkipsOnlyTheCard) {
  struct Case {
    const char* name;
    bool underPausePanel;  // the card opened from the pause panel's video retry
    bool backKey;          // the player presses back while the card shows, else watches it out
  } cases[] = {
      {"item video, back key", false, true},
      {"item video, watched", false, false},
      {"pause panel's video, back key", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int capsulesBefore = ItemManager::instance()->VideoCount(TypeItem::HEALTH);
    if (c.underPausePanel) {
      ASSERT_TRUE(Tap("btnPause"));
      Frames(30);
      ASSERT_TRUE(PausePanelOpen());
    }
    game::LaunchOptions::headless = false;
    game::LaunchOptions::ads.clear();
    ASSERT_TRUE(Tap(c.underPausePanel ? "btnVideoRetry" : "btnItemHP"));
    game::LaunchOptions::headless = true;
    ASSERT_NE(game::SponsorOverlay::Current(), nullptr);
    double clock = game::SlowmotionManager::timer;
    Seconds(1.5);
    EXPECT_EQ(rf::Time::TimeScale(), 0) << "the fight runs behind the card";
    EXPECT_EQ(game::SlowmotionManager::timer, clock);
    if (c.backKey) {
      PressBack();
      EXPECT_EQ(game::SponsorOverlay::Current(), nullptr) << "the back key left the card up";
      EXPECT_EQ(ItemManager::instance()->VideoCount(TypeItem::HEALTH), capsulesBefore) << "a skip pays";
      Frames(30);
      EXPECT_EQ(PausePanelOpen(), c.underPausePanel) << "the back key reached the screen under the card";
    } else {
      Seconds(game::SponsorOverlay::kRewardedSeconds);
      ASSERT_EQ(game::SponsorOverlay::Current(), nullptr);
      EXPECT_EQ(ItemManager::instance()->VideoCount(TypeItem::HEALTH), capsulesBefore + 1);
      EXPECT_EQ(game::SlowmotionManager::timer, clock) << "the count follows the card at once";
      Seconds(3.5);
    }
    if (c.underPausePanel) {
      EXPECT_EQ(rf::Time::TimeScale(), 0) << "the card let the fight go under the pause panel";
      ASSERT_TRUE(Tap("btnContine"));
      Frames(30);
    }
    EXPECT_FALSE(PausePanelOpen());
    EXPECT_EQ(rf::Time::TimeScale(), 1);
    Seconds(1);
    EXPECT_GT(game::SlowmotionManager::timer, clock);
  }
}

}  // namespace
