// The campaign battle scene takes its pause button from the menus through the part the game's
// registration installs; a scene built without it says so in one error line naming the scene
// and the part, and fights on without the button.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/battle/MainBattle.h"
#include "game/boot/GameSetup.h"
#include "game/data/LevelData.h"
#include "game/data/TutorialData.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/MenuCantro.h"
#include "tests/support/FreshGameTest.h"

namespace game {
namespace {

struct WiringCase {
  const char* name;
  bool installed;
};

void PrintTo(const WiringCase& c, std::ostream* os) { *os << c.name; }

class MainBattleWiringTest : public testsupport::FreshGameTest,
                             public testing::WithParamInterface<WiringCase> {
 protected:
  void TearDown() override {
    RegisterGame();  // the wiring back for the tests after this one
    FreshGameTest::TearDown();
  }
};

TEST_P(MainBattleWiringTest, ThePauseButtonComesFromTheInstalledPart) {
  const WiringCase& c = GetParam();
  RegisterGame();
  if (!c.installed) MainBattle::parts.pauseControl = nullptr;
  TutorialData::SetbStartTutorial(false);
  LevelData::CurrentLevel = LEVEL{"map1", 1, MODE::Normal, 1};
  rf::LogCapture log;
  auto start = [] {
    rf::SceneManager::LoadScene("Main");
    Frames(3);
  };
  if (c.installed) {
    start();
  } else {
    // A debug build stops at the missing part; a release build says so and fights on.
    EXPECT_DEBUG_DEATH(start(), "a required service is missing");
#ifndef NDEBUG
    return;
#endif
  }
  rf::Scene* scene = rf::SceneManager::GetSceneByName("Main");
  ASSERT_NE(scene, nullptr);
  std::vector<MenuCantro*> cantros;
  scene->FindComponents(cantros);
  EXPECT_EQ(cantros.size(), c.installed ? 1u : 0u);
  EXPECT_EQ(log.Count("[Main] the required service MainBattle::parts.pauseControl is missing"),
            c.installed ? 0 : 1);
  EXPECT_FALSE(BadLogic::bPause) << "the fight runs either way";
}

INSTANTIATE_TEST_SUITE_P(Parts, MainBattleWiringTest,
                         testing::Values(WiringCase{"Installed", true}, WiringCase{"Missing", false}),
                         [](const testing::TestParamInfo<WiringCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game
