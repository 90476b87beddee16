// The back key (Escape, the phone's back key) in a campaign fight: it pauses the fight, closes
// the pause panel on top again, and a pop-up without a close button keeps it from reaching the
// fight under it.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRouter.h"
#include "game/battle/panels/UIPause.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/MenuCantro.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/UiKit.h"
#include "tests/support/TempDir.h"

namespace {

class BackKeyTest : public testing::Test {
 protected:
  void SetUp() override {
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("p.db");
    options.scene = "Main";
    options.level = "map1/Normal/1";
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
  }
  void TearDown() override { session.Stop(); }
  // Frames as the front end runs them: input, UI routing, the engine.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      rf::Input::BeginFrame();
      rf::UiRouter::Process();
      session.StepFrames(1);
    }
  }
  void PressBack() {
    rf::Input::QueueKeyDown(rf::BackHandler::kKeyName);
    Frames(1);
    rf::Input::QueueKeyUp(rf::BackHandler::kKeyName);
    Frames(1);
  }
  game::MenuCantro* Pause() const {
    std::vector<game::MenuCantro*> found;
    rf::SceneManager::ActiveScene()->FindComponents(found);
    return found.empty() ? nullptr : found[0];
  }
  bool PausePanelOpen() const {
    game::MenuCantro* menu = Pause();
    return menu && menu->uiPause && menu->uiPause->Owner()->ActiveInHierarchy();
  }

  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_F(BackKeyTest, PausesTheFightThenClosesThePausePanelOnTop) {
  // Before the doors open there is nothing to pause: the key does nothing.
  Frames(30);
  PressBack();
  EXPECT_FALSE(game::BadLogic::bPause);
  for (int i = 0; i < 60 * 8 && !(Pause() && Pause()->PauseButtonShown()); ++i) Frames(1);
  ASSERT_TRUE(Pause() && Pause()->PauseButtonShown()) << "the fight began";

  PressBack();
  Frames(30);
  EXPECT_TRUE(game::BadLogic::bPause);
  EXPECT_TRUE(PausePanelOpen());
  EXPECT_EQ(rf::Time::TimeScale(), 0);

  PressBack();
  Frames(30);
  EXPECT_FALSE(PausePanelOpen()) << "the back key closed the panel on top";
  EXPECT_FALSE(game::BadLogic::bPause);
  EXPECT_EQ(rf::Time::TimeScale(), 1);
}

TEST_F(BackKeyTest, APopUpWithoutACloseButtonKeepsTheKeyFromTheFight) {
  for (int i = 0; i < 60 * 8 && !(Pause() && Pause()->PauseButtonShown()); ++i) Frames(1);
  ASSERT_TRUE(Pause() && Pause()->PauseButtonShown());
  // A panel on top that offers only a choice (as the result panels do).
  rf::Object* panel = rf::SceneManager::ActiveScene()->CreateObject("Choice");
  panel->CreateChild("Dimmer");
  rf::Object* frame = panel->CreateChild("Frame");
  game::ui::AddButton(frame, "btnNext", "NEXT", {0, 0}, {200, 80}, game::ui::Palette::kAction, nullptr);
  auto* anim = panel->AddComponent<game::AnimatorPopUpScript>();
  anim->show();
  Frames(20);
  PressBack();
  Frames(10);
  EXPECT_FALSE(game::BadLogic::bPause);
  EXPECT_FALSE(PausePanelOpen());
}

}  // namespace
