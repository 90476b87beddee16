// Spawning a fighter's weapons (the paired and doubled kinds), the pings that call enemies to
// a free weapon, the enemies' knock-out thresholds per level, and the 17 weapon templates.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/ShapeRenderer.h"
#include "game/data/LevelData.h"
#include "game/data/WeaponData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/CacheAttack.h"
#include "game/weapons/AutoPingWeapon.h"
#include "game/weapons/CacheWeapon.h"
#include "game/weapons/RopeConnect.h"
#include "game/weapons/WeaponConnect.h"
#include "game/weapons/WeaponDropData.h"
#include "game/weapons/WeaponPrefabs.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace weapon_test {
namespace {

using game::WeaponID;

// Checks what WeaponManager and the weapons it makes do from the spawn onward. SpawnWeapon leaves
// its results in lastWeapons, where the tests read positions, mirroring and ids. Pings go out as
// PingWeapon events, which PingLog collects so that tests can count them per weapon over simulated
// time. The rest compares the enemies' thresholds with the drop table and goes through the 17
// templates, with a closer look at a chained weapon whose head changes between rigid and swinging.
struct SpawnCase {
  const char* name;
  WeaponID id;
  bool forPlayer;
  WeaponID secondId;  // None: a single weapon
  bool secondMirrored;
};

void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

class WeaponSpawnTest : public WeaponTest, public testing::WithParamInterface<SpawnCase> {};

TEST_P(WeaponSpawnTest, WeaponsAppearBesideTheFighterAndTheSecondOneOnTheOtherSide) {
  const SpawnCase& c = GetParam();
  BuildBareArena();
  rf::Object* fighter = c.forPlayer ? Player() : Enemy();
  rf::Vec2 p = fighter->Position();
  game::WeaponManager* manager = game::WeaponManager::Instance();
  manager->SpawnWeapon(fighter, c.id, c.forPlayer);
  // A player's first weapon appears 2 to the right and 2 up, an enemy's 2 to the left and 2 up; a
  // second one takes the opposite side.
  float side = c.forPlayer ? 2.0f : -2.0f;
  rf::Object* first = manager->lastWeapons[0].Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetComponent<game::WeaponControl>()->weaponID, c.id);
  EXPECT_NEAR(first->Position().x, p.x + side, 1e-4);
  EXPECT_NEAR(first->Position().y, p.y + 2, 1e-4);
  EXPECT_GT(first->LocalScale().x, 0);
  EXPECT_EQ(first->GetComponent<game::AutoPingWeapon>()->bPlayer, c.forPlayer);
  rf::Object* second = manager->lastWeapons[1].Get();
  if (c.secondId == WeaponID::None) {
    EXPECT_EQ(second, nullptr);
    return;
  }
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetComponent<game::WeaponControl>()->weaponID, c.secondId);
  EXPECT_NEAR(second->Position().x, p.x - side, 1e-4);
  EXPECT_NEAR(second->Position().y, p.y + 2, 1e-4);
  EXPECT_EQ(second->LocalScale().x < 0, c.secondMirrored);
  EXPECT_EQ(second->GetComponent<game::AutoPingWeapon>()->bPlayer, c.forPlayer);
}

// W1 brings W2 along, unmirrored. W4, W6 and W7 come as two of a kind, the second one flipped by a
// negative x scale. W2 and W13 come alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WeaponSpawnTest,
    testing::Values(SpawnCase{"EnemySword", WeaponID::W1, false, WeaponID::W2, false},
                    SpawnCase{"PlayerSword", WeaponID::W1, true, WeaponID::W2, false},
                    SpawnCase{"PlayerDaggers", WeaponID::W4, true, WeaponID::W4, true},
                    SpawnCase{"EnemySickles", WeaponID::W6, false, WeaponID::W6, true},
                    SpawnCase{"EnemyTonfas", WeaponID::W7, false, WeaponID::W7, true},
                    SpawnCase{"EnemyBuckler", WeaponID::W2, false, WeaponID::None, false},
                    SpawnCase{"PlayerScythe", WeaponID::W13, true, WeaponID::None, false}),
    [](const testing::TestParamInfo<SpawnCase>& info) { return info.param.name; });

// Every PingWeapon post, by payload.
class PingLog {
 public:
  PingLog() {
    // The callback holds this, so a copy of the log would get no posts of its own; keep the object
    // where it was made.
    callback_ =
        game::MakeEventCallback([this](const game::EventParam& p) { payloads.push_back(p.ObjectValue()); });
    game::EventDispatcher::Register(game::EventID::PingWeapon, callback_);
  }
  int Of(rf::Object* weapon) const {
    int n = 0;
    for (rf::Object* o : payloads) n += o == weapon;
    return n;
  }
  std::vector<rf::Object*> payloads;

 private:
  game::EventCallback callback_;
};

class WeaponPingTest : public WeaponTest {};

TEST_F(WeaponPingTest, AnEnemysWeaponPingsOnceThePlayersOnlyAfterItWasDropped) {
  BuildBareArena();
  PingLog pings;
  game::WeaponManager* manager = game::WeaponManager::Instance();
  manager->SpawnWeapon(Player(), WeaponID::W4, true);
  rf::Object* mine[2] = {manager->lastWeapons[0].Get(), manager->lastWeapons[1].Get()};
  rf::Object* theirs = Spawn(WeaponID::W9, Enemy(), false);
  // The first ping falls between 0.5 s and 0.7 s after the spawn.
  Seconds(0.5);
  EXPECT_EQ(pings.Of(theirs), 0);
  Seconds(0.2);
  EXPECT_EQ(pings.Of(theirs), 1);
  Seconds(7);
  EXPECT_EQ(pings.Of(theirs), 1) << "no repeat before it was dropped";
  EXPECT_EQ(pings.Of(mine[0]) + pings.Of(mine[1]), 0);

  // Grabbed (it may have fallen into a hand by itself) and dropped: every 6 s of game time while
  // it lies free, not once it is held again.
  auto* control = mine[0]->GetComponent<game::WeaponControl>();
  if (!control->bPicked) {
    ASSERT_TRUE(GrabByContact(mine[0], Hand(Player(), false)));
  }
  // The turn into the hand takes about 0.9 s, some 54 frames; the limit of 120 bounds the wait.
  for (int i = 0; i < 120 && !control->bReady; ++i) Frames(1);
  control->Drop();
  game::WeaponData::bWeaponAvailaible = false;  // no hand takes it meanwhile
  // 1.6 s cover the spin upright and the pause after it, 6 s are one interval and 0.1 s is slack.
  // After 7.7 s there is one ping, after 13.7 s a second.
  Seconds(1.6 + 6 + 0.1);
  EXPECT_EQ(pings.Of(mine[0]), 1);
  Seconds(6);
  EXPECT_EQ(pings.Of(mine[0]), 2);
  game::WeaponData::bWeaponAvailaible = true;
  control->PickWeapon(Hand(Player(), false));
  // More than two intervals, in which a held weapon must stay silent.
  Seconds(12.5);
  EXPECT_EQ(pings.Of(mine[0]), 2);
}

TEST_F(WeaponPingTest, OnlyTheLastSpawnedSecondWeaponOfAnEnemyIsCalledForLater) {
  BuildBareArena(2);
  game::WeaponManager* manager = game::WeaponManager::Instance();
  manager->SpawnWeapon(Enemy(0), WeaponID::W6, false);
  rf::Object* earlier = manager->lastWeapons[1].Get();
  // The second enemy's pair replaces the first's as the one to call for. The player's pair below
  // comes even later and takes over lastWeapons, yet leaves that choice alone, so the call does
  // not go by lastWeapons.
  manager->SpawnWeapon(Enemy(1), WeaponID::W7, false);
  rf::Object* last = manager->lastWeapons[1].Get();
  manager->SpawnWeapon(Player(), WeaponID::W4, true);  // the player's pair is not called for
  Frames(1);
  // No time passes between here and the checks, so the weapons' own timed pings cannot add to the
  // count.
  PingLog pings;
  rf::LogCapture log;
  manager->Call_PingDoubleWeaponStart();
  EXPECT_TRUE(log.Contains("Call_PingDoubleWeaponStart"));
  EXPECT_TRUE(log.Contains("PingDoubleWeapon"));
  EXPECT_EQ(pings.Of(last), 1);
  EXPECT_EQ(pings.Of(earlier), 0);
  EXPECT_EQ(pings.payloads.size(), 1u);
}

struct RatioCase {
  const char* name;
  game::MODE mode;
  int map;
  bool tryLevel, tutorial, survival;
};

void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.name; }

class EnemyRatioDropTest : public WeaponTest, public testing::WithParamInterface<RatioCase> {};

TEST_P(EnemyRatioDropTest, EnemyWeaponsUseTheLevelsLineOfTheDropTableInRatedBattles) {
  const RatioCase& c = GetParam();
  // The level and the three flags are set before the arena is built, because the manager must have
  // its EnemyRatioDrop ready right after that.
  game::LEVEL level;
  level.Mode = c.mode;
  level.iIDMap = c.map;
  level.IDMap = "map" + std::to_string(c.map);
  game::LevelData::CurrentLevel = level;
  game::BadLogic::bTryLevel = c.tryLevel;
  game::BadLogic::bTutorial = c.tutorial;
  game::BadLogic::bSurvival = c.survival;
  BuildBareArena();
  std::array<int, 3> expected{1, 1, 1};
  // Any one of the flags makes the battle unrated, and then 1, 1, 1 stands in for the table. The
  // TryLevel case has the same mode and map as NightmareMap5, so the flag alone makes the
  // difference.
  if (!c.tryLevel && !c.tutorial && !c.survival) expected = game::WeaponDrop::Load().GetRatio(c.mode, c.map);
  EXPECT_EQ(game::WeaponManager::Instance()->EnemyRatioDrop, expected);
  rf::Object* weapon = Spawn(WeaponID::W3, Enemy(), false);
  ASSERT_TRUE(GrabByContact(weapon, Hand(Enemy(), false)));
  EXPECT_EQ(weapon->GetComponent<game::WeaponControl>()->dameCountDrop, expected);
  // CurrentLevel is static and would otherwise outlive this test.
  game::LevelData::CurrentLevel.reset();
}

INSTANTIATE_TEST_SUITE_P(Levels, EnemyRatioDropTest,
                         testing::Values(RatioCase{"HardMap4", game::MODE::Hard, 4, false, false, false},
                                         RatioCase{"NightmareMap5", game::MODE::Nightmare, 5, false, false,
                                                   false},
                                         RatioCase{"TryLevel", game::MODE::Nightmare, 5, true, false, false},
                                         RatioCase{"Tutorial", game::MODE::Hard, 2, false, true, false},
                                         RatioCase{"Survival", game::MODE::Normal, 3, false, false, true}),
                         [](const testing::TestParamInfo<RatioCase>& info) { return info.param.name; });

class WeaponPrefabTest : public WeaponTest {};

// What a weapon looks like, as a comparable signature of its shapes.
std::string Silhouette(rf::Object* weapon) {
  std::vector<rf::ShapeRenderer*> shapes;
  weapon->GetComponentsInChildren<rf::ShapeRenderer>(shapes, true);
  std::string s;
  for (rf::ShapeRenderer* r : shapes) {
    // Sizes become whole hundredths, so 0.5 by 2 is written 50x200 and very small differences are
    // mostly rounded away. Positions are left out: weapons that differ just in where their shapes
    // sit count as alike.
    s += std::to_string(static_cast<int>(r->shape)) + ":" + std::to_string(std::lround(r->size.x * 100)) +
         "x" + std::to_string(std::lround(r->size.y * 100)) + "@" + std::to_string(r->color.r) + "," +
         std::to_string(r->color.g) + "," + std::to_string(r->color.b) + ";";
    for (rf::Vec2 p : r->points) s += std::to_string(std::lround(p.y * 100)) + " ";
  }
  return s;
}

TEST_F(WeaponPrefabTest, EveryWeaponIsARealDistinctPhysicsObject) {
  BuildBareArena();
  std::set<std::string> looks;
  for (int n = 1; n <= 17; ++n) {
    auto id = static_cast<WeaponID>(n);
    SCOPED_TRACE(game::WeaponPrefabPath(id));
    ASSERT_TRUE(rf::Templates::Exists(game::WeaponPrefabPath(id)));
    rf::Object* weapon = Spawn(id, Player(), true);
    ASSERT_NE(weapon, nullptr);
    auto* control = weapon->GetComponent<game::WeaponControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_GT(control->ATKBonus, 0);
    EXPECT_NE(control->rg2d, nullptr);
    ASSERT_NE(control->_collider, nullptr);
    EXPECT_NE(control->_collider->GetComponent<rf::Collider>(), nullptr);
    EXPECT_FALSE(control->fixedJoint2D->Enabled());
    // insert reports false when the set already holds the same signature.
    EXPECT_TRUE(looks.insert(Silhouette(weapon)).second) << "looks like another weapon";
    if (game::WeaponIsChained(id)) {
      ASSERT_NE(control->wConnect, nullptr);
      EXPECT_FALSE(control->wConnect->ropes.empty());
      // Ropes lie between parts, so three ropes join four parts.
      EXPECT_EQ(control->wConnect->parts.size(), control->wConnect->ropes.size() + 1);
    } else {
      EXPECT_EQ(control->wConnect, nullptr);
    }
  }
  EXPECT_EQ(looks.size(), 17u);
}

TEST_F(WeaponPrefabTest, AChainedWeaponsHeadSwingsOnlyWhileHeld) {
  BuildBareArena();
  rf::Object* flail = Spawn(WeaponID::W11, Player(), true);
  auto* control = flail->GetComponent<game::WeaponControl>();
  game::WeaponConnect* head = control->wConnect;
  Seconds(0.5);
  EXPECT_EQ(head->rg2d->BodyType(), rf::RigidbodyType::Kinematic);
  EXPECT_EQ(head->Owner()->Tag(), "Weapon");
  // The weapon has been loose for half a second, but the head has kept its place relative to it.
  EXPECT_NEAR(rf::Vec2::Distance(head->Owner()->LocalPosition(), head->localOriginalPos), 0, 1e-4);

  ASSERT_TRUE(GrabAndWeld(flail, Hand(Player(), false)));
  Frames(1);
  EXPECT_TRUE(head->bPicked);
  EXPECT_EQ(head->Owner()->Tag(), "WofP");
  EXPECT_EQ(head->Owner()->Layer(), rf::PhysicsLayers::NameToLayer("WofP"));
  EXPECT_EQ(head->rg2d->BodyType(), rf::RigidbodyType::Dynamic);
  // The head carries its own attack value, which has to equal the weapon's, with the hand's ATK
  // and the bonus in it.
  EXPECT_FLOAT_EQ(head->cacheATK->ATK, control->cacheAT->ATK);
  for (game::RopeConnect* rope : head->ropes) EXPECT_TRUE(rope->hj2d->Enabled());

  control->Drop();
  // No frame runs between the drop and these checks: Drop itself turns the head rigid and switches
  // the hinges off.
  EXPECT_FALSE(head->bPicked);
  EXPECT_EQ(head->Owner()->Tag(), "Weapon");
  EXPECT_EQ(head->rg2d->BodyType(), rf::RigidbodyType::Kinematic);
  for (game::RopeConnect* rope : head->ropes) EXPECT_FALSE(rope->hj2d->Enabled());
}

}  // namespace
}  // namespace weapon_test
