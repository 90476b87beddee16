// A fight scene checks, when it starts, that the services its fighters and their weapons use are
// there; a scene without them names each missing one in an error line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/boot/GameSetup.h"
#include "game/data/LevelData.h"
#include "game/data/TutorialData.h"
#include "game/weapons/FightServicesCheck.h"
#include "tests/support/FreshGameTest.h"

namespace game {
namespace {

// Runs FightServicesCheck to both outcomes. Real fight scenes are loaded and run for a few frames,
// then their check component is looked up and must report nothing. A bare object in the persistent
// scene gets the component through AddTo, and its check must list what is absent, both in the
// returned vector and in the log.
class FightServicesCheckTest : public testsupport::FreshGameTest {};

struct SceneCase {
  const char* scene;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene; }

class FightSceneServicesTest : public FightServicesCheckTest,
                               public testing::WithParamInterface<SceneCase> {};

TEST_P(FightSceneServicesTest, EveryFightSceneHasWhatItsFightersUse) {
  RegisterGame();
  TutorialData::SetbStartTutorial(false);
  LevelData::CurrentLevel = LEVEL{"map1", 1, MODE::Normal, 1};
  // Capturing starts before the load, so that error lines written while the scene starts are
  // caught as well.
  rf::LogCapture log;
  rf::SceneManager::LoadScene(GetParam().scene);
  Frames(3);
  std::vector<FightServicesCheck*> checks;
  for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
    for (const auto& root : scene->Roots()) root->GetComponentsInChildren<FightServicesCheck>(checks);
  }
  ASSERT_EQ(checks.size(), 1u) << "the scene adds its check when it is built";
  EXPECT_TRUE(checks[0]->Check().empty());
  EXPECT_FALSE(log.Contains("the required service")) << "no service was missing when the scene started";
}

// The scene name also becomes part of the test's name, so it may hold just letters, digits and
// underscores and must not repeat.
INSTANTIATE_TEST_SUITE_P(Scenes, FightSceneServicesTest,
                         testing::Values(SceneCase{"Main"}, SceneCase{"Survival"}, SceneCase{"Practice"}),
                         [](const testing::TestParamInfo<SceneCase>& info) { return info.param.scene; });

TEST_F(FightServicesCheckTest, ASceneWithoutThemNamesEachMissingService) {
  rf::Object* holder = rf::SceneManager::Persistent().CreateObject("Fight");
  auto* check = FightServicesCheck::AddTo(*holder, "Bare", true);
  rf::LogCapture log;
  std::vector<std::string> missing;
  // In a debug build the statement runs in a child process that has to die with this message, so
  // missing stays empty here. With NDEBUG it runs in place and fills missing, which is why the
  // checks below are compiled in that build alone.
  EXPECT_DEBUG_DEATH(missing = check->Check(), "a required service is missing");
#ifdef NDEBUG
  const std::vector<std::string> expected = {"LogicEnemy",   "PropertisContact", "WeaponManager",
                                             "WeaponSupply", "PlayerWeaponPick", "FightEffects",
                                             "FightCamera",  "RevivalOffer"};
  EXPECT_EQ(missing, expected);
  EXPECT_EQ(log.Count("[Bare] the required service "), static_cast<int>(expected.size()));
  EXPECT_TRUE(log.Contains("[Bare] the required service WeaponSupply is missing"));
#endif
}

}  // namespace
}  // namespace game
