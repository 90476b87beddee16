// The campaign battle's queue and end, in a real battle scene: where and when enemies enter,
// the boss's size, and the first outcome being the only one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/INFOGAME.h"
#include "game/battle/MainBattle.h"
#include "game/boot/GameSetup.h"
#include "game/data/LevelData.h"
#include "game/data/TutorialData.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/TaskUtil.h"
#include "tests/support/FreshGameTest.h"

namespace game {
namespace {

class BattleQueueTest : public testsupport::FreshGameTest {
 protected:
  void Start(LEVEL level) {
    RegisterGame();
    TutorialData::SetbStartTutorial(false);  // a player past the first fight
    LevelData::CurrentLevel = level;
    rf::SceneManager::LoadScene("Main");
    Frames(3);
    enemies = EnemyManager::Instance();
    ASSERT_NE(enemies, nullptr);
    spawner = enemies->enemySpawner;
    ASSERT_NE(spawner, nullptr);
  }
  rf::Object* Current() const { return spawner->currentEnemy.Get(); }
  // The battle's bookkeeping of a kill that is not the last one, as the hit code does it.
  void KillCurrent() {
    ASSERT_FALSE(enemies->CheckCinematic());
    enemies->RemoveEnemy();
  }

  EnemyManager* enemies = nullptr;
  EnemySpawner* spawner = nullptr;
};

TEST_F(BattleQueueTest, EnemiesComeOneAtATimeTwoRealSecondsApartAndTheBossIsBigger) {
  Start({"map1", 1, MODE::Normal, 15});
  const auto& queue = spawner->levelTemp.levelConfig.listEnemy;
  ASSERT_EQ(queue.size(), 4u);
  EXPECT_EQ(enemies->countEnemy, 4);
  EXPECT_EQ(enemies->listUI.size(), 4u);
  rf::Object* first = Current();
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->Position().x, MainBattle::kSpawnPoints[1].x, 0.01f)
      << "the first enters at the second point";
  EXPECT_FLOAT_EQ(first->LocalScale().x, 1);

  for (int next = 1; next < 4; ++next) {
    KillCurrent();
    rf::Object* before = Current();
    // Slow motion does not stretch the wait: it is real time.
    rf::Time::SetTimeScale(0.2f);
    Frames(115);
    EXPECT_EQ(Current(), before) << "not yet, enemy " << next;
    Frames(10);
    rf::Time::SetTimeScale(1);
    ASSERT_NE(Current(), before) << "enemy " << next << " entered";
    EXPECT_EQ(spawner->indexEnemy, next + 1);
    float scale = Current()->LocalScale().x;
    EXPECT_FLOAT_EQ(scale, next == 3 ? EnemySpawner::kBossScale : 1.0f)
        << "only the last of a level 15 is the boss";
  }
  EXPECT_EQ(enemies->countEnemy, 1);
  EXPECT_TRUE(enemies->CheckCinematic()) << "the last one's kill starts the finishing blow";
}

TEST_F(BattleQueueTest, TheFirstOutcomeIsTheOnlyOne) {
  Start({"map1", 1, MODE::Normal, 1});
  INFOGAME* end = INFOGAME::Instance();
  ASSERT_NE(end, nullptr);
  EventDispatcher::Post(EventID::OnEndGame, EventParam("W"));
  EventDispatcher::Post(EventID::OnEndGame, EventParam("L"));  // e.g. the player falls during the cinematic
  EXPECT_TRUE(end->bEnd);
  EXPECT_TRUE(end->bWin);
  EXPECT_TRUE(PlayerLogic::bEndWeapon);
  Frames(5);
  rf::Scene* scene = rf::SceneManager::ActiveScene();
  EXPECT_NE(scene->FindObject("UIK.O"), nullptr) << "the K.O. banner";
  Frames(60 * 5);
  EXPECT_NE(scene->FindObject("UIWin"), nullptr);
  EXPECT_EQ(scene->FindObject("UILose"), nullptr);
  EXPECT_EQ(LevelData::GetMaxLevelUnlock("map1", MODE::Normal), 2) << "the campaign advanced after the win";
}

}  // namespace
}  // namespace game
