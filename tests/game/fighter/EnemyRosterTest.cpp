// The enemy bookkeeping routes every question to the enemy queue its scene wired in; without
// one (the practice arena), or once the queue is gone, an enemy has its hero's base stats, sits
// on "p1" and a kill ends nothing. The campaign and survival scenes wire their own queue.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Label.h"
#include "game/battle/EnemyManager.h"
#include "game/boot/GameSetup.h"
#include "game/data/LevelData.h"
#include "game/data/TutorialData.h"
#include "game/fighter/EnemyRoster.h"
#include "game/fighter/LogicEnemy.h"
#include "game/survival/SurvivalManager.h"
#include "tests/support/FreshGameTest.h"

namespace {

using game::ClassChar;

// A queue that answers with marks of its own and counts what reaches it.
class FakeRoster : public rf::Component, public game::EnemyRoster {
 public:
  std::string health;
  int rewards = 0;

  void SendHealthEnemy(const std::string& text, float) override { health = text; }
  // RemoveEnemy, CheckCinematic and GetLayerGraphics each give the opposite of, or something
  // different from, what an enemy gets with no queue: false against true, true against false, "p7"
  // against "p1". A routed call therefore can't be mistaken for an unrouted one.
  bool RemoveEnemy() override { return false; }
  // The name asked for is ignored. The value 4321 is a mark that shows up at the caller when the
  // question was passed on to this queue.
  game::CharacterStat GetStat(const std::string&) const override {
    game::CharacterStat stat;
    stat.ATK.Value = 4321;
    return stat;
  }
  bool CheckCinematic() override { return true; }
  std::string GetLayerGraphics() override { return "p7"; }
  void RewardOnKill(rf::Object*) override { ++rewards; }
};

// The flags wired and queueGone drive the setup, and routed is the expected outcome. It is true
// just for a queue that was wired and still lives, so a new row must keep the three consistent.
struct RouteCase {
  const char* name;
  bool wired;
  bool queueGone;  // the queue's component destroyed after the wiring
  bool routed;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class EnemyRosterTest : public testsupport::FreshGameTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(EnemyRosterTest, TheBookkeepingAsksTheWiredQueueWhileItLives) {
  const RouteCase& c = GetParam();
  // The component is created before the static calls below, which keep their state in it: the text
  // sent at the bar is read back from logic->lastHealthText.
  auto* logic = rf::SceneManager::Persistent().CreateObject("Battle")->AddComponent<game::LogicEnemy>();
  rf::Object* queue = rf::SceneManager::Persistent().CreateObject("Queue");
  auto* roster = queue->AddComponent<FakeRoster>();
  if (c.wired) logic->Wire(*roster);
  // After this block roster points at a destroyed component. It may not be read again in the case
  // with queueGone set.
  if (c.queueGone) {
    rf::Object::Destroy(queue);
    Frames(1);
  }
  game::LogicEnemy::SendHealthEnemy("77", 0.5f);
  // A null victim is enough here, since the fake counts the call and does not look at the object.
  game::LogicEnemy::OnKillEnemy(nullptr);
  EXPECT_EQ(logic->lastHealthText, "77") << "the bar's copy is kept either way";
  EXPECT_EQ(game::LogicEnemy::GetStat("C1").ATK.Value,
            c.routed ? 4321 : game::LogicEnemy::BaseStat("C1").ATK.Value);
  EXPECT_EQ(game::LogicEnemy::RemoveEnemy(), !c.routed) << "unrouted, the body is simply cleared away";
  EXPECT_EQ(game::LogicEnemy::CheckCinematic(), c.routed);
  EXPECT_EQ(game::LogicEnemy::GetLayerGraphics(ClassChar::Enemy), c.routed ? "p7" : "p1");
  // The player's layer is "p1" even while the queue would answer "p7", so a wired queue has no say
  // over the hero.
  EXPECT_EQ(game::LogicEnemy::GetLayerGraphics(ClassChar::Player), "p1");
  // The guard keeps the dangling roster from being read. In the unwired case the queue is still
  // alive, and its empty text and zero rewards show that nothing leaked through to it.
  if (!c.queueGone) {
    EXPECT_EQ(roster->health, c.routed ? "77" : "");
    EXPECT_EQ(roster->rewards, c.routed ? 1 : 0);
  }
}

// The case name becomes part of the test name, so it must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Routes, EnemyRosterTest,
                         testing::Values(RouteCase{"Wired", true, false, true},
                                         RouteCase{"NotWiredAsInThePracticeArena", false, false, false},
                                         RouteCase{"WiredQueueGone", true, true, false}),
                         [](const testing::TestParamInfo<RouteCase>& info) { return info.param.name; });

class SceneRosterTest : public testsupport::FreshGameTest {};

TEST_F(SceneRosterTest, TheCampaignAndTheSurvivalScenesWireTheirOwnQueue) {
  // Registration, the tutorial flag, the stored unlock and the current level are all set before
  // LoadScene, so the scene finds them in place when it starts.
  game::RegisterGame();
  game::TutorialData::SetbStartTutorial(false);
  rf::Prefs::SetInt("ModeUnlocked_Survival", 1);
  game::LevelData::CurrentLevel = game::LEVEL{"map1", 1, game::MODE::Normal, 1};
  rf::SceneManager::LoadScene("Main");
  Frames(3);
  game::EnemyManager* enemies = game::EnemyManager::Instance();
  ASSERT_NE(enemies, nullptr);
  ASSERT_NE(enemies->textHp, nullptr);
  game::LogicEnemy::SendHealthEnemy("55", 0.5f);
  EXPECT_EQ(enemies->textHp->text, "55") << "the campaign's enemy bar shows the report";
  rf::SceneManager::LoadScene("Survival");
  Frames(3);
  ASSERT_NE(game::SurvivalManager::Instance(), nullptr);
  // Two questions in a row must get different answers. The test checks the change and not the
  // layer names, which leaves the order of the layers free.
  std::string first = game::LogicEnemy::GetLayerGraphics(ClassChar::Enemy);
  std::string second = game::LogicEnemy::GetLayerGraphics(ClassChar::Enemy);
  EXPECT_NE(first, second) << "survival enemies take the enemy layers in turn";
}

}  // namespace
