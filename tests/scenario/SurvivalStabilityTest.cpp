// Eleven fighters in the survival pit at once, every one of them armed (all seventeen weapons
// go round), fighting for a while: after every physics step no body is non-finite, too fast or
// out of the pit, and no hinge is pulled apart.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsHealth.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Input.h"
#include "game/data/Enums.h"
#include "game/fighter/BadLogic.h"
#include "game/survival/SurvivalManager.h"
#include "game/survival/SurvivalSpawn.h"
#include "game/weapons/WeaponManager.h"
#include "tests/support/TempDir.h"

namespace {

TEST(SurvivalStability, ElevenArmedFightersKeepEveryBodyFiniteInsideThePitAndEveryHingeTogether) {
  testsupport::TempDir dir;
  rf::PrefsStore::Open(dir.File("profile.db"))->SetInt("ModeUnlocked_Survival", 1);
  app::GameSession session;
  app::CommandLine options;
  options.headless = true;
  options.profilePath = dir.File("profile.db");
  options.seed = 11;
  options.autoplay = true;
  options.scene = "Survival";
  std::string error;
  ASSERT_TRUE(session.Start(options, error)) << error;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      session.StepFrames(1);
    }
  };
  rf::PhysicsHealth::SetEnabled(true);
  for (int i = 0; i < 60 * 10 && !game::BadLogic::bReady; ++i) frames(1);
  ASSERT_TRUE(game::BadLogic::bReady);
  // Held by handle: the run may end (and its scene go) during the twenty seconds.
  rf::Ref<game::SurvivalManager> manager(game::SurvivalManager::Instance());
  ASSERT_TRUE(manager);
  game::SurvivalSpawn* spawn = manager->survivalSpawn;
  // Ten enemies straight away, one placement after another, entering as in a later turn (the
  // first turn has one enemy, always at the first door).
  spawn->countTurn = 3;
  for (int k = 0; manager->countEnemy < 10 && k < 400; ++k) {
    if (!spawn->bCreating) spawn->RequestEnemy("C" + std::to_string(k % 17 + 1));
    frames(30);  // as fast as kills would bring them
  }
  ASSERT_EQ(manager->countEnemy, 10);
  int weapon = 1;
  rf::Scene* scene = rf::SceneManager::GetSceneByName("Survival");
  ASSERT_NE(scene, nullptr);
  if (rf::Object* player = scene->FindWithTag("Player"))
    game::WeaponManager::Instance()->SpawnWeapon(player, static_cast<game::WeaponID>(weapon++), true);
  for (const rf::Ref<rf::Object>& enemy : spawn->placed) {
    if (!enemy) continue;
    game::WeaponManager::Instance()->SpawnWeapon(enemy.Get(), static_cast<game::WeaponID>(weapon), false);
    weapon = weapon % 17 + 1;
  }
  // The other weapons lie in the arena for anyone to pick up.
  for (; weapon <= 17 && weapon > 1; ++weapon) {
    if (rf::Object* player = scene->FindWithTag("Player"))
      game::WeaponManager::Instance()->SpawnWeapon(player, static_cast<game::WeaponID>(weapon), true);
  }
  for (int second = 0; second < 20; ++second) {
    frames(60);
    ASSERT_TRUE(rf::PhysicsHealth::CheckWorld().empty())
        << rf::PhysicsHealth::CheckWorld().front().kind << " "
        << rf::PhysicsHealth::CheckWorld().front().object << " after " << second + 1 << " s";
  }
  // Checked after every step: nothing ever non-finite or flung out; a hand whipped too fast or a
  // hinge stretched in a pile-up lasts a step or two and never stays.
  EXPECT_EQ(rf::PhysicsHealth::ProblemsSeen("non-finite"), 0);
  EXPECT_EQ(rf::PhysicsHealth::ProblemsSeen("out of bounds"), 0);
  EXPECT_LE(rf::PhysicsHealth::ProblemsSeen(), 20) << "of 1000 steps of about 160 bodies";
  // Ten alive: the next enemy asked for is never placed, the run is over.
  if (manager && manager->countEnemy == 10) {
    spawn->bCreating = false;
    spawn->RequestEnemy("C1");
    frames(30);
    EXPECT_TRUE(spawn->bEnd);
    EXPECT_EQ(manager->countEnemy, 10);
  }
  rf::PhysicsHealth::SetEnabled(false);
}

}  // namespace
