// How a campaign battle ends, in a real battle scene: every way the last enemy goes out ends it
// exactly once, hazards wait for the fight, nothing hurts once it is decided, and the loss path
// from the revival offer to the lose panel. Buttons are pressed with taps at their centres.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/GameFrame.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "game/battle/ArenaWatch.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/INFOGAME.h"
#include "game/battle/MapArenasKit.h"
#include "game/battle/ObjectHit.h"
#include "game/battle/Spawner.h"
#include "game/battle/panels/UIEnemyStatus.h"
#include "game/boot/GameSetup.h"
#include "game/data/AchievementData.h"
#include "game/data/LevelData.h"
#include "game/data/TutorialData.h"
#include "game/economy/StaminaManager.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/BattlePhase.h"
#include "game/fighter/BodyHit.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/RgContainer.h"
#include "game/fighter/StatusDz.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/LaunchOptions.h"
#include "game/skills/CinematicLastHit.h"
#include "tests/support/FreshGameTest.h"
#include "tests/support/Taps.h"

namespace game {
namespace {

// The length of a level's queue in the shipped content.
int QueueOf(const LEVEL& level) { return Spawner::Load(level).levelConfig.numberEnemy; }

// The first campaign level whose queue is one enemy, so that it is the last one.
LEVEL OneEnemyLevel() {
  for (MODE mode : Spawner::kModes) {
    for (int map = 1; map <= Spawner::kMaps; ++map) {
      for (int level = 1; level <= Spawner::kLevels; ++level) {
        LEVEL candidate{"map" + std::to_string(map), map, mode, level};
        if (QueueOf(candidate) == 1) return candidate;
      }
    }
  }
  ADD_FAILURE() << "no campaign level sends a single enemy";
  return {};
}

class BattleEndTest : public testsupport::FreshGameTest {
 protected:
  void Start(LEVEL level = OneEnemyLevel()) {
    RegisterGame();
    TutorialData::SetbStartTutorial(false);
    TutorialData::SetbPowCompleted(true);  // no finishing-skill lesson
    LaunchOptions::headless = true;        // rewarded videos answer at once, as --ads says
    LevelData::CurrentLevel = level;
    rf::SceneManager::LoadScene("Main");
    Frames(3);
    scene = rf::SceneManager::ActiveScene();
    enemies = EnemyManager::Instance();
    ASSERT_NE(enemies, nullptr);
    spawner = enemies->enemySpawner;
    player = scene->FindWithTag("Player");
    enemy = spawner->currentEnemy.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    for (EventID id : {EventID::OnEndGame}) {
      callbacks.push_back(
          MakeEventCallback([this, id](const EventParam& p) { posts[id].push_back(p.Text()); }));
      EventDispatcher::Register(id, callbacks.back());
    }
    // A saw blade far away (only crafted contacts reach it), started.
    hazard =
        arena::Hazard(scene->CreateObject("TestHazards"), "Saw", ObjectID::Luoicua, {0, 40}, {1, 1}, false);
    Frames(1);
  }
  void OpenDoors() { EventDispatcher::Post(EventID::OpenDoor); }

  static HealthScript* Health(rf::Object* fighter) { return fighter->GetComponent<HealthScript>(); }
  static rf::Object* Part(rf::Object* fighter, BodyID id) {
    rf::Rigidbody* body = fighter->GetComponent<RgContainer>()->Get(id);
    return body ? body->Owner() : nullptr;
  }
  static rf::Object* Torso(rf::Object* fighter) { return fighter->GetComponent<RagdollControl>()->tBodyT; }
  static rf::Collision Contact(rf::Object* other, rf::Vec2 at) {
    rf::Collision c;
    c.object = other;
    c.rigidbody = other->GetComponent<rf::Rigidbody>();
    c.collider = other->GetComponent<rf::Collider>();
    c.contactCount = 1;
    c.contacts[0].point = at;
    return c;
  }
  // `attacker`'s right hand lands on `victim`'s torso.
  static void Blow(rf::Object* attacker, rf::Object* victim) {
    rf::Vec2 torso = Torso(victim)->Position();
    Part(victim, BodyID::BodyT)
        ->GetComponent<BodyHit>()
        ->OnCollisionEnter(Contact(Part(attacker, BodyID::HandR), torso + rf::Vec2{-1, 0}));
  }
  // The saw blade touches `victim`'s torso.
  void Hazard(rf::Object* victim) {
    rf::Object* torso = Part(victim, BodyID::BodyT);
    torso->GetComponent<ObjectHit>()->OnCollisionEnter(Contact(hazard, torso->Position()));
  }
  // The fighter's torso is thrown far below the floor and the arena looks.
  void LeaveArena(rf::Object* fighter) {
    Torso(fighter)->SetPosition({0, arena::kFloorTop - 40});
    scene->FindObject("Battle")->GetComponent<ArenaWatch>()->LookNow();
  }
  int Posts(EventID id, const std::string& text) {
    int n = 0;
    for (const std::string& t : posts[id]) n += t == text;
    return n;
  }
  int AllPosts(EventID id) { return static_cast<int>(posts[id].size()); }
  // Frames until the battle's outcome is posted: after the last enemy's end the finishing skill
  // is offered for a few seconds of real time first.
  void FramesUntilOutcome(int limit = 60 * 8) {
    for (int i = 0; i < limit && AllPosts(EventID::OnEndGame) == 0; ++i) Frames(1);
  }
  // Taps a button by name and runs the frame that routes the tap.
  void Tap(const std::string& name) {
    ASSERT_TRUE(testsupport::TapButton(name)) << name << " is not on screen";
    Frames(1);
  }
  // A button of that name a finger could press now.
  static bool Reachable(const std::string& name) {
    for (rf::Button* b : rf::Ui::ReachableButtons()) {
      if (b->Owner()->Name() == name) return true;
    }
    return false;
  }
  void FramesUntilButton(const std::string& name, int limit) {
    for (int i = 0; i < limit && !Reachable(name); ++i) Frames(1);
  }

  rf::Scene* scene = nullptr;
  EnemyManager* enemies = nullptr;
  EnemySpawner* spawner = nullptr;
  rf::Object* player = nullptr;
  rf::Object* enemy = nullptr;
  rf::Object* hazard = nullptr;
  std::map<EventID, std::vector<std::string>> posts;
  std::vector<EventCallback> callbacks;
};

// The ways a fighter goes out, applied one after another to the last enemy.
enum class Out { Blow, Hazard, LeftArena };

struct LastEnemyCase {
  const char* name;
  std::vector<Out> ways;  // the first one takes the enemy out; later ones come too late
};

void PrintTo(const LastEnemyCase& c, std::ostream* os) { *os << c.name; }

class LastEnemyOutTest : public BattleEndTest, public testing::WithParamInterface<LastEnemyCase> {};

TEST_P(LastEnemyOutTest, EndsTheBattleOnceAsAWinAndClosesTheQueue) {
  Start();
  OpenDoors();
  int killsBefore = enemies->lateToltalKill;
  Health(enemy)->health = 1;
  for (Out way : GetParam().ways) {
    switch (way) {
      case Out::Blow:
        Blow(player, enemy);
        break;
      case Out::Hazard:
        Hazard(enemy);
        break;
      case Out::LeftArena:
        LeaveArena(enemy);
        break;
    }
  }
  EXPECT_TRUE(BattlePhase::Decided()) << "decided at once";
  FramesUntilOutcome();
  Frames(3);
  EXPECT_EQ(Posts(EventID::OnEndGame, "W"), 1);
  EXPECT_EQ(AllPosts(EventID::OnEndGame), 1) << "one outcome, however many ways";
  EXPECT_TRUE(BattlePhase::Decided());
  EXPECT_EQ(enemies->lateToltalKill, killsBefore + 1) << "one kill counted";
  EXPECT_EQ(enemies->countEnemy, 0) << "the queue is closed";
  ASSERT_EQ(enemies->listUI.size(), 1u);
  EXPECT_TRUE(enemies->listUI[0]->rectDisable->ActiveSelf()) << "the last icon shows defeated";
  Frames(60 * 5);
  EXPECT_EQ(spawner->indexEnemy, 1) << "no enemy follows the last";
  EXPECT_NE(scene->FindObject("UIWin"), nullptr);
  EXPECT_EQ(scene->FindObject("UILose"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, LastEnemyOutTest,
                         testing::Values(LastEnemyCase{"Blow", {Out::Blow}},
                                         LastEnemyCase{"Hazard", {Out::Hazard}},
                                         LastEnemyCase{"LeftArena", {Out::LeftArena}},
                                         LastEnemyCase{"BlowThenHazard", {Out::Blow, Out::Hazard}},
                                         LastEnemyCase{"HazardThenBlow", {Out::Hazard, Out::Blow}},
                                         LastEnemyCase{"HazardThenLeftArena", {Out::Hazard, Out::LeftArena}}),
                         [](const testing::TestParamInfo<LastEnemyCase>& info) { return info.param.name; });

TEST_F(BattleEndTest, AnEnemyThatIsNotTheLastMakesWayForTheNext) {
  const LEVEL level{"map1", 1, MODE::Normal, 10};
  const int queue = QueueOf(level);
  ASSERT_GE(queue, 3) << "a queue that lasts beyond its second enemy";
  Start(level);
  OpenDoors();
  ASSERT_EQ(enemies->countEnemy, queue);
  Health(enemy)->health = 1;
  Hazard(enemy);
  Frames(1);
  EXPECT_EQ(enemies->countEnemy, queue - 1);
  EXPECT_EQ(AllPosts(EventID::OnEndGame), 0);
  EXPECT_FALSE(BattlePhase::Decided());
  Frames(60 * 2 + 10);
  EXPECT_EQ(spawner->indexEnemy, 2) << "the next enemy came 2 s later";
  rf::Object* second = spawner->currentEnemy.Get();
  ASSERT_NE(second, enemy);
  LeaveArena(second);
  Frames(60 * 2 + 10);
  EXPECT_EQ(spawner->indexEnemy, 3) << "leaving the arena counts as a death";
  EXPECT_EQ(enemies->countEnemy, queue - 2);
}

TEST_F(BattleEndTest, HazardsHurtOnlyOnceTheDoorsOpen) {
  Start();
  HealthScript* health = Health(enemy);
  float full = health->health;
  Hazard(enemy);
  EXPECT_EQ(health->health, full) << "the countdown is no time to get hurt";
  Frames(60);  // the hazard's cooldown on that part
  OpenDoors();
  Hazard(enemy);
  EXPECT_LT(health->health, full);
}

TEST_F(BattleEndTest, OnceDecidedNothingHurtsAndTheStarsKeepTheWinningHealth) {
  Start();
  OpenDoors();
  HealthScript* mine = Health(player);
  // 35 % at the win: three stars, however the arena treats the winner afterwards.
  mine->ChangeHealth(mine->maxHealth * 0.65f);
  float atTheWin = mine->health;
  Health(enemy)->health = 1;
  Blow(player, enemy);
  ASSERT_TRUE(BattlePhase::Decided());
  for (int i = 0; i < 3; ++i) {
    Hazard(player);
    Blow(enemy, player);
    Frames(40);
  }
  mine->RestoreHealth(50);
  mine->ChangeHealth(10);  // whatever else may hurt (a skill, a weapon) hurts no one either
  EXPECT_EQ(mine->health, atTheWin);
  EXPECT_FALSE(mine->death);
  FramesUntilOutcome();
  Frames(60 * 5);
  EXPECT_EQ(AllPosts(EventID::OnEndGame), 1);
  EXPECT_NE(scene->FindObject("UIWin"), nullptr);
  EXPECT_EQ(LevelData::GetStarLevel("map1", MODE::Normal, 1), 3);

  // A winner at 1 point is not killed by the hazard it stands in.
  TearDown();
  SetUp();
  posts.clear();
  callbacks.clear();
  Start();
  OpenDoors();
  Health(player)->health = 1;
  Health(enemy)->health = 1;
  Hazard(enemy);
  Frames(60);
  Hazard(player);
  FramesUntilOutcome();
  EXPECT_FALSE(Health(player)->death);
  EXPECT_EQ(Posts(EventID::OnEndGame, "W"), 1);
  EXPECT_EQ(scene->FindObject("UIRevivalCampaign"), nullptr) << "no revival offer after a win";
}

TEST_F(BattleEndTest, ALostBattleOffersOneRevivalThenTheLosePanelWithNoStarsAndNoAdvance) {
  LevelData::SetMaxLevelUnlock("map1", MODE::Normal, 1);
  int killsStored = AchievementData::GetCurrentValue(AchievementType::Warrior, "");
  Start();
  OpenDoors();
  // The first death: the offer, taken with a video.
  Health(player)->health = 1;
  Hazard(player);
  FramesUntilButton("btnVideo", 120);
  ASSERT_TRUE(Reachable("btnVideo")) << "the revival offer";
  Frames(30);  // the panel has opened
  Tap("btnVideo");
  Frames(60);
  EXPECT_FALSE(Health(player)->death) << "revived";
  EXPECT_GT(Health(player)->health, 0);
  EXPECT_EQ(AllPosts(EventID::OnEndGame), 0);

  // The second death: no offer, the battle is lost.
  Health(player)->health = 1;
  Frames(60);  // the hazard's cooldown on that part
  Hazard(player);
  Frames(2);
  EXPECT_EQ(Posts(EventID::OnEndGame, "L"), 1);
  EXPECT_TRUE(BattlePhase::Decided());
  Frames(60 * 5);
  EXPECT_EQ(scene->FindObject("UIRevivalCampaign"), nullptr) << "one offer per battle";
  EXPECT_NE(scene->FindObject("UILose"), nullptr);
  EXPECT_EQ(scene->FindObject("UIWin"), nullptr);
  EXPECT_EQ(LevelData::GetStarLevel("map1", MODE::Normal, 1), 0) << "no stars for a loss";
  EXPECT_EQ(LevelData::GetMaxLevelUnlock("map1", MODE::Normal), 1) << "no advance";
  EXPECT_EQ(AchievementData::GetCurrentValue(AchievementType::Warrior, ""), killsStored);
  EXPECT_EQ(AllPosts(EventID::OnEndGame), 1);
}

TEST_F(BattleEndTest, ARefusedRevivalLosesTheBattle) {
  Start();
  OpenDoors();
  Health(player)->health = 1;
  Blow(enemy, player);
  FramesUntilButton("btnSkip", 120);
  Frames(30);
  Tap("btnSkip");
  // The enemy meets a hazard in the moment before the loss is posted: it stays a loss.
  Health(enemy)->health = 1;
  Hazard(enemy);
  Frames(60);
  EXPECT_EQ(Posts(EventID::OnEndGame, "L"), 1);
  EXPECT_EQ(AllPosts(EventID::OnEndGame), 1);
  EXPECT_FALSE(Health(enemy)->death);
  Frames(60 * 5);
  EXPECT_NE(scene->FindObject("UILose"), nullptr);
}

TEST_F(BattleEndTest, APlayerOutOfTheArenaLosesWithoutAnOffer) {
  Start();
  OpenDoors();
  LeaveArena(player);
  Frames(2);
  EXPECT_EQ(Posts(EventID::OnEndGame, "L"), 1);
  EXPECT_EQ(scene->FindObject("UIRevivalCampaign"), nullptr) << "nothing is left to revive";
}

TEST_F(BattleEndTest, TheStarVideoAfterTheLastLevelOfAMapRatesTheLevelPlayed) {
  LevelData::SetMaxLevelUnlock("map1", MODE::Normal, 15);
  const LEVEL last{"map1", 1, MODE::Normal, 15};
  Start(last);
  OpenDoors();
  HealthScript* mine = Health(player);
  mine->ChangeHealth(mine->maxHealth * 0.8f);  // 20 %: one star short
  for (int i = 0; i < QueueOf(last); ++i) {
    rf::Object* current = spawner->currentEnemy.Get();
    ASSERT_NE(current, nullptr) << "enemy " << i;
    LeaveArena(current);
    Frames(60 * 2 + 10);
  }
  FramesUntilOutcome();
  ASSERT_EQ(Posts(EventID::OnEndGame, "W"), 1);
  FramesUntilButton("btnStarVideo", 60 * 6);
  Frames(60);  // the panel has opened, and the campaign moved on
  ASSERT_EQ(LevelData::CurrentLevel, (LEVEL{"map2", 2, MODE::Normal, 1})) << "the record advanced";
  EXPECT_EQ(LevelData::GetStarLevel("map1", MODE::Normal, 15), 2);
  Tap("btnStarVideo");
  EXPECT_EQ(LevelData::GetStarLevel("map1", MODE::Normal, 15), 3);
  EXPECT_EQ(LevelData::GetStarLevel("map2", MODE::Normal, 1), 0) << "not the level advanced to";
}

// Each development key pressed and released, as a keyboard player steering would.
void PressKeys(std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    rf::Input::QueueKeyDown(key);
    rf::GameFrame::Run(1.0 / 60.0);
    rf::Input::QueueKeyUp(key);
    rf::GameFrame::Run(1.0 / 60.0);
  }
}

TEST_F(BattleEndTest, SteeringKeysCostNothingAndDecideNothingInAPlayersRun) {
  Start();
  OpenDoors();
  StaminaManager* stamina = StaminaManager::Instance();
  stamina->BuyStamina(20);
  int before = stamina->currentStamina;
  PressKeys({"S", "W", "A", "D", "J", "R", "S"});
  EXPECT_EQ(stamina->currentStamina, before);
  EXPECT_FALSE(INFOGAME::Instance()->bEnd);
  EXPECT_FALSE(BattlePhase::Decided());

  // In a development run (started with --scene) the keys are shortcuts.
  LaunchOptions::developerKeys = true;
  PressKeys({"S"});
  EXPECT_EQ(stamina->currentStamina, before - 5);
  PressKeys({"A"});
  EXPECT_TRUE(INFOGAME::Instance()->bEnd) << "A wins at once";
  EXPECT_TRUE(BattlePhase::Decided());
}

TEST_F(BattleEndTest, ABodyThatComesApartKeepsItsRootInTheArena) {
  Start({"map1", 1, MODE::Normal, 10});
  OpenDoors();
  rf::Vec2 before = enemy->Position();
  Health(enemy)->health = 1;
  Blow(player, enemy);
  // 1 s of slow motion at 0.2, then 0.6 s at full speed: a free fall would be 2.5 m by then,
  // and the body is cleared only 2.5 s of game time after the kill.
  Frames(96);
  EXPECT_NEAR(enemy->Position().y, before.y, 0.5f) << "the root no longer falls through the floor";
  EXPECT_FALSE(ArenaWatch::Outside(enemy->Position()));
}

}  // namespace
}  // namespace game
