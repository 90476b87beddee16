// Once the fight is on, the autoplay bot steers at the enemy its scene names: the campaign's
// current enemy, the nearest of the survival pit's enemies. Played through the real process
// start in each scene.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "game/battle/AutoPlay.h"
#include "game/battle/EnemyManager.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/StatusDz.h"
#include "game/survival/SurvivalManager.h"
#include "game/survival/SurvivalSpawn.h"
#include "tests/support/TempDir.h"

namespace {

// Each case starts a headless session with the bot on, waits for the fight to be ready, then
// samples it every ten frames. At each sample the enemy the bot steers at is compared with the one
// Expected works out on its own from the player's position. The survival case also needs its mode
// unlocked in the profile before the start and extra enemies requested once the fight is on.
struct SceneCase {
  const char* name;
  const char* scene;
  const char* level;  // campaign only
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

// The enemy the scene means: the campaign's current one, or the survival enemy nearest `from`.
rf::Object* Expected(rf::Vec2 from) {
  // A live SurvivalManager is what tells the two scenes apart, here and in the test body.
  if (game::SurvivalManager* survival = game::SurvivalManager::Instance()) {
    rf::Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const rf::Ref<rf::Object>& enemy : survival->survivalSpawn->placed) {
      // Cleared references and beaten enemies do not count. With no one left the result is null,
      // and the test skips that sample.
      if (!enemy || enemy->GetComponent<game::StatusDz>()->bOver) continue;
      float d = rf::Vec2::Distance(enemy->Position(), from);
      if (d < bestDistance) {
        bestDistance = d;
        best = enemy.Get();
      }
    }
    return best;
  }
  return game::EnemyManager::Instance()->CurrentEnemy();
}

class BotTargetTest : public testing::TestWithParam<SceneCase> {};

TEST_P(BotTargetTest, TheBotSteersAtTheEnemyItsSceneNames) {
  const SceneCase& c = GetParam();
  testsupport::TempDir dir;
  rf::PrefsStore::Open(dir.File("profile.db"))->SetInt("ModeUnlocked_Survival", 1);
  app::GameSession session;
  app::CommandLine options;
  options.headless = true;
  options.profilePath = dir.File("profile.db");
  options.seed = 5;
  options.autoplay = true;
  options.scene = c.scene;
  options.level = c.level;
  // The empty level string marks survival, so a hero is named for the campaign only.
  if (c.level[0]) options.hero = "C2";
  std::string error;
  ASSERT_TRUE(session.Start(options, error)) << error;
  for (int i = 0; i < 60 * 10 && !game::BadLogic::bReady; ++i) session.StepFrames(1);
  ASSERT_TRUE(game::BadLogic::bReady);
  rf::Scene* scene = rf::SceneManager::GetSceneByName(c.scene);
  ASSERT_NE(scene, nullptr);
  std::vector<game::AutoPlay*> bots;
  scene->FindComponents(bots);
  ASSERT_EQ(bots.size(), 1u);
  if (game::SurvivalManager* survival = game::SurvivalManager::Instance()) {
    // Three enemies at once, so "nearest" has a choice.
    survival->survivalSpawn->countTurn = 3;
    // At most 100 passes of 30 frames. A pass asks for an enemy only while none is being created,
    // but k grows regardless, so the names may skip numbers.
    for (int k = 0; survival->countEnemy < 3 && k < 100; ++k) {
      if (!survival->survivalSpawn->bCreating)
        survival->survivalSpawn->RequestEnemy("C" + std::to_string(k + 3));
      session.StepFrames(30);
    }
    // Two are enough: with a single enemy any choice would be the nearest.
    ASSERT_GE(survival->countEnemy, 2);
  }
  // Counts the samples really compared, out of 24, so that a run of skipped ones cannot pass.
  int checked = 0;
  for (int frame = 0; frame < 60 * 4; frame += 10) {
    session.StepFrames(10);
    rf::Object* player = bots[0]->Player();
    if (!player || !game::BadLogic::bReady) continue;
    rf::Object* expected = Expected(player->Position());
    if (!expected) continue;
    EXPECT_EQ(bots[0]->SteeringTarget(), expected) << "after " << frame << " frames";
    ++checked;
  }
  EXPECT_GT(checked, 5);
}

// The case's name becomes the end of the test's name, where gtest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, BotTargetTest,
                         testing::Values(SceneCase{"Campaign", "Main", "map1/Normal/2"},
                                         SceneCase{"Survival", "Survival", ""}),
                         [](const testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

}  // namespace
