// The item buttons' videos and the battle's pauses, through taps and the back key: a video that
// pays while the pause panel is up leaves the fight standing still until the player continues,
// and the pause panel is never open over a running fight, whatever the order of the taps.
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
  // While it plays the player pauses the fight.
  PressBack();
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

}  // namespace
