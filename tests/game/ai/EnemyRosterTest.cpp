// The enemy bookkeeping routes every question to the scene's enemy queue only when the queue
// serves the scene's mode; without one (the practice arena), or once it is gone, an enemy has
// its hero's base stats, sits on "p1" and a kill ends nothing. The campaign's and the survival
// run's queues install themselves for their own mode.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/ai/EnemyRoster.h"
#include "game/ai/LogicEnemy.h"
#include "game/battle/EnemyManager.h"
#include "game/survival/SurvivalManager.h"
#include "tests/support/FreshGameTest.h"

namespace {

using game::ClassChar;
using game::ModeGame;

// A queue that answers with marks of its own and counts what reaches it.
class FakeRoster : public rf::Component, public game::EnemyRoster {
 public:
  // RosterMode returns the present value, so a test may set it after AddComponent, when the queue
  // has already installed itself.
  ModeGame mode = ModeGame::Single;
  // Holds what Install returns for as long as the component lives. Once the component is
  // destroyed, the lifetime test expects no current queue.
  rf::Connection installed;
  std::string health;
  int rewards = 0;

  // The answers below differ from what the bookkeeping gives without a queue: false against true
  // for RemoveEnemy, true against false for CheckCinematic, and "p7" against "p1". One look at a
  // result therefore tells which side produced it.
  ModeGame RosterMode() const override { return mode; }
  void SendHealthEnemy(const std::string& text, float) override { health = text; }
  bool RemoveEnemy() override { return false; }
  game::CharacterStat GetStat(const std::string&) const override {
    game::CharacterStat stat;
    stat.ATK.Value = 4321;
    return stat;
  }
  bool CheckCinematic() override { return true; }
  std::string GetLayerGraphics() override { return "p7"; }
  void RewardOnKill(rf::Object*) override { ++rewards; }

 protected:
  void Awake() override { installed = Install(*this, *this); }
};

// One scene mode paired with one queue, and whether questions should reach that queue. When roster
// is false no queue is made and rosterMode is not used.
struct RouteCase {
  const char* name;
  ModeGame sceneMode;
  bool roster;
  ModeGame rosterMode;
  bool routed;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RouteCase;
// failures then print the case's name instead of its raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class EnemyRosterTest : public testsupport::FreshGameTest, public testing::WithParamInterface<RouteCase> {
 protected:
  static rf::Object* Make(const char* name) { return rf::SceneManager::Persistent().CreateObject(name); }
};

TEST_P(EnemyRosterTest, TheBookkeepingAsksTheQueueOfItsOwnModeOnly) {
  const RouteCase& c = GetParam();
  // The bookkeeping object is made before the static calls below, which are checked through its
  // Instance().
  Make("Battle")->AddComponent<game::LogicEnemy>()->ModeGame_ = c.sceneMode;
  FakeRoster* roster = nullptr;
  if (c.roster) {
    roster = Make("Queue")->AddComponent<FakeRoster>();
    roster->mode = c.rosterMode;
  }
  game::LogicEnemy::SendHealthEnemy("77", 0.5f);
  // A null body will do here because the fake queue counts the kill without looking at it.
  game::LogicEnemy::OnKillEnemy(nullptr);
  EXPECT_EQ(game::LogicEnemy::Instance()->lastHealthText, "77") << "the bar's copy is kept in every mode";
  EXPECT_EQ(game::LogicEnemy::GetStat("C1").ATK.Value,
            c.routed ? 4321 : game::LogicEnemy::BaseStat("C1").ATK.Value);
  EXPECT_EQ(game::LogicEnemy::RemoveEnemy(), !c.routed) << "unrouted, the body is simply cleared away";
  EXPECT_EQ(game::LogicEnemy::CheckCinematic(), c.routed);
  EXPECT_EQ(game::LogicEnemy::GetLayerGraphics(ClassChar::Enemy), c.routed ? "p7" : "p1");
  // The player's layer must be "p1" even when a queue is answering for enemies.
  EXPECT_EQ(game::LogicEnemy::GetLayerGraphics(ClassChar::Player), "p1");
  if (roster) {
    // An empty text and a count of zero mean that neither call got through to a queue of the wrong
    // mode.
    EXPECT_EQ(roster->health, c.routed ? "77" : "");
    EXPECT_EQ(roster->rewards, c.routed ? 1 : 0);
  }
}

// Mismatched modes are tried in both directions, so a queue that merely exists is not enough to be
// asked. GoogleTest needs the names to be unique and made of letters, digits or underscores, as
// they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Routes, EnemyRosterTest,
    testing::Values(RouteCase{"CampaignQueueInACampaign", ModeGame::Single, true, ModeGame::Single, true},
                    RouteCase{"SurvivalQueueInSurvival", ModeGame::Survival, true, ModeGame::Survival, true},
                    RouteCase{"CampaignQueueInSurvival", ModeGame::Survival, true, ModeGame::Single, false},
                    RouteCase{"SurvivalQueueInACampaign", ModeGame::Single, true, ModeGame::Survival, false},
                    RouteCase{"NoQueueInAPracticeArena", ModeGame::None, false, ModeGame::None, false},
                    RouteCase{"NoQueueInACampaign", ModeGame::Single, false, ModeGame::None, false}),
    [](const testing::TestParamInfo<RouteCase>& info) { return info.param.name; });

class EnemyRosterLifetimeTest : public testsupport::FreshGameTest {};

TEST_F(EnemyRosterLifetimeTest, AGoneQueueIsNoLongerAsked) {
  rf::Object* battle = rf::SceneManager::Persistent().CreateObject("Battle");
  battle->AddComponent<game::LogicEnemy>()->ModeGame_ = ModeGame::Single;
  rf::Object* queue = rf::SceneManager::Persistent().CreateObject("Queue");
  queue->AddComponent<FakeRoster>();
  // The fake's default mode matches the scene, so this must be true first; otherwise the false
  // answer after the destruction would prove nothing.
  ASSERT_TRUE(game::LogicEnemy::CheckCinematic());
  rf::Object::Destroy(queue);
  // The destroyed queue gets a frame to go away before the bookkeeping is asked again.
  Frames(1);
  EXPECT_EQ(game::EnemyRoster::Current(), nullptr);
  EXPECT_FALSE(game::LogicEnemy::CheckCinematic());
  EXPECT_EQ(game::LogicEnemy::GetLayerGraphics(ClassChar::Enemy), "p1");
}

TEST_F(EnemyRosterLifetimeTest, TheCampaignAndTheSurvivalQueuesInstallThemselvesForTheirMode) {
  struct Case {
    ModeGame mode;
    bool survival;
  };
  for (const Case& c : {Case{ModeGame::Single, false}, Case{ModeGame::Survival, true}}) {
    SCOPED_TRACE(c.survival);
    rf::Object* battle = rf::SceneManager::Persistent().CreateObject("Battle");
    // The two managers are different pointer types, so one branch is cast to the shared base to
    // give the conditional a single type.
    rf::Component* queue = c.survival
                               ? static_cast<rf::Component*>(battle->AddComponent<game::SurvivalManager>())
                               : battle->AddComponent<game::EnemyManager>();
    game::EnemyRoster* roster = game::EnemyRoster::Current();
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->RosterMode(), c.mode);
    // The roster interface is not itself a component, so a dynamic_cast crosses over to the
    // object's component base to show that both pointers mean the same object.
    EXPECT_EQ(dynamic_cast<rf::Component*>(roster), queue);
    // Removed before the next round, so that the queue found there cannot be this one.
    rf::Object::Destroy(battle);
    Frames(1);
  }
}

}  // namespace
