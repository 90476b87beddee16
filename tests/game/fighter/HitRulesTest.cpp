// Blows on body parts, landed with crafted contacts on two fighters of the practice arena: the
// ladder and the damage, flashes, shields, pushes, clashes and deaths.
#include <cmath>
#include <ostream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/EffectManager.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/BodyHit.h"
#include "game/fighter/CacheAttack.h"
#include "game/fighter/CacheCollision.h"
#include "game/fighter/CacheDefence.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/PartBody.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/StatusDz.h"
#include "game/skills/CinematicLastHit.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::BodyID;
using game::EventID;

// Each test hands a crafted contact straight to BodyHit::OnCollisionEnter, so a blow lands at once
// without the bodies having to meet, and then reads the outcome from the components of the
// fighters, the event bus and the effect and sound records. What ends by itself, such as a flash
// or a cooldown, needs frames to run in between.
class HitRulesTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    BuildArena();
  }
  // `attacker`'s part strikes `victim`'s part at a point one unit left of the victim's torso,
  // so the push direction N is (1, 0).
  void Strike(rf::Object* attacker, BodyID from, rf::Object* victim, BodyID at) {
    rf::Vec2 torso = victim->GetComponent<game::RagdollControl>()->tBodyT->Position();
    On<game::BodyHit>(victim, at)->OnCollisionEnter(Touch(PartOf(attacker, from), torso + rf::Vec2{-1, 0}));
  }
  static float Health(rf::Object* fighter) { return fighter->GetComponent<game::HealthScript>()->health; }
  // Forty frames outlast a flash; afterwards the struck part, the victim and the attacker can take
  // part in blows again. A second blow sent sooner is ignored.
  static void WaitOutFlash() { Frames(40); }
  game::CacheAttack* AttackOf(rf::Object* fighter, BodyID id) { return On<game::CacheAttack>(fighter, id); }
  game::CacheDefence* DefenceOf(rf::Object* fighter, BodyID id) {
    return On<game::CacheDefence>(fighter, id);
  }
  static int Played(std::string_view fragment) {
    int n = 0;
    for (const rf::PlayRecord& r : rf::AudioSystem::PlayLog())
      n += r.clip.find(fragment) != std::string::npos;
    return n;
  }
};

// expected is the damage of the last blow with ATK 100 against DEF 20. A first blow on the head
// takes the full difference, 100 - 20 = 80, while an arm takes 15 on its first rung and 35 on its
// third.
struct LadderCase {
  const char* name;
  BodyID part;
  int blowsBefore;  // earlier blows on the same part (each climbs one rung)
  float expected;
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

class HitLadderTest : public HitRulesTest, public testing::WithParamInterface<LadderCase> {};

TEST_P(HitLadderTest, DamageFollowsThePartsRung) {
  const LadderCase& c = GetParam();
  AttackOf(Player(), BodyID::HandR)->ATK = 100;
  DefenceOf(Enemy(), c.part)->DEF = 20;
  auto* enemyHealth = Enemy()->GetComponent<game::HealthScript>();
  // Four blows of at most 80 must not kill, since later blows on a finished fighter do nothing.
  // The maximum is raised too, so that health does not stand above it.
  enemyHealth->health = enemyHealth->maxHealth = 10000;
  // Each earlier blow climbs one rung, and its flash has to end first, or the next blow would be
  // ignored and the rung would stay behind.
  for (int i = 0; i < c.blowsBefore; ++i) {
    Strike(Player(), BodyID::HandR, Enemy(), c.part);
    WaitOutFlash();
  }
  float before = Health(Enemy());
  Strike(Player(), BodyID::HandR, Enemy(), c.part);
  EXPECT_EQ(before - Health(Enemy()), c.expected);
  // The rung counts blows up to a top of 3: none before gives min(3, 1) = 1, two before give 3,
  // and three before give min(3, 4) = 3.
  EXPECT_EQ(DefenceOf(Enemy(), c.part)->Strength, std::min(3, c.blowsBefore + 1));
}

INSTANTIATE_TEST_SUITE_P(Parts, HitLadderTest,
                         testing::Values(LadderCase{"HeadFirstBlow", BodyID::Head, 0, 80},
                                         LadderCase{"ArmFirstBlow", BodyID::ArmR, 0, 15},
                                         LadderCase{"ArmThirdBlow", BodyID::ArmR, 2, 35},
                                         // The rung stays at 3: a fourth blow deals the third's.
                                         LadderCase{"ArmFourthBlow", BodyID::ArmR, 3, 35},
                                         LadderCase{"TorsoSecondBlow", BodyID::BodyT, 1, 45}),
                         [](const testing::TestParamInfo<LadderCase>& info) { return info.param.name; });

TEST_F(HitRulesTest, EvenBlowDoesNoDamageButClimbsPushesBothAndFreesTheAttackerAgain) {
  game::CacheAttack* hand = AttackOf(Player(), BodyID::HandR);
  hand->ATK = 100;
  // ATK equal to DEF leaves 100 - 100 = 0 damage on the head, the part whose first blow takes the
  // plain difference.
  DefenceOf(Enemy(), BodyID::Head)->DEF = 100;
  rf::Vec2 pushedBack;
  hand->onAttack = [&](rf::Vec2 dir) { pushedBack = dir; };
  float before = Health(Enemy());
  rf::AudioSystem::ClearPlayLog();
  Strike(Player(), BodyID::HandR, Enemy(), BodyID::Head);

  EXPECT_EQ(Health(Enemy()), before);
  EXPECT_EQ(DefenceOf(Enemy(), BodyID::Head)->Strength, 1);
  EXPECT_EQ(Enemy()->GetComponent<game::RagdollControl>()->countForce, 1);
  EXPECT_EQ(pushedBack, (rf::Vec2{-1, 0}));
  EXPECT_EQ(game::EffectManager::Instance()->lastText, "Miss");
  EXPECT_EQ(Played("Kick"), 1);
  EXPECT_FALSE(On<game::BodyHit>(Enemy(), BodyID::Head)->hited) << "no flash without damage";
  // No flash frees the attacker, so it waits as long as one would take and strikes again.
  EXPECT_TRUE(hand->hited);
  WaitOutFlash();
  EXPECT_FALSE(hand->hited);
}

TEST_F(HitRulesTest, ShieldedPlayerTakesNothingButStillClimbsAndIsPushed) {
  // The flag is static, so it outlives the blow and must be lowered by hand further down. It stops
  // the damage but neither the rung nor the push.
  game::BadLogic::bShield = true;
  AttackOf(Enemy(), BodyID::HandL)->ATK = 500;
  float before = Health(Player());
  Strike(Enemy(), BodyID::HandL, Player(), BodyID::Head);
  EXPECT_EQ(Health(Player()), before);
  EXPECT_EQ(DefenceOf(Player(), BodyID::Head)->Strength, 1);
  EXPECT_EQ(Player()->GetComponent<game::RagdollControl>()->countForce, 1);
  // The running total counts health really lost, so a shielded blow adds 0 despite its ATK of 500.
  EXPECT_EQ(game::LogicEnemy::Instance()->_DamageOfPlayer, 0);
  game::BadLogic::bShield = false;
  Frames(40);
  Strike(Enemy(), BodyID::HandL, Player(), BodyID::Head);
  EXPECT_LT(Health(Player()), before);
  EXPECT_EQ(game::LogicEnemy::Instance()->_DamageOfPlayer, static_cast<int>(before - Health(Player())));
}

TEST_F(HitRulesTest, AFlashBlocksEveryPartOfTheVictimUntilItsCurveEnds) {
  auto* status = Enemy()->GetComponent<game::StatusDz>();
  auto* head = On<game::BodyHit>(Enemy(), BodyID::Head);
  // One damaging blow raises three flags: bHiting on the whole victim, hited on the struck part
  // and hited on the attacking part.
  Strike(Player(), BodyID::HandR, Enemy(), BodyID::Head);
  float after = Health(Enemy());
  EXPECT_TRUE(status->bHiting);
  EXPECT_TRUE(head->hited);
  EXPECT_TRUE(AttackOf(Player(), BodyID::HandR)->hited);
  EXPECT_TRUE(head->sprHit->Enabled()) << "the flash shows while it plays";

  Strike(Player(), BodyID::FootL, Enemy(), BodyID::BodyT);  // another part, another attacker
  EXPECT_EQ(Health(Enemy()), after);
  // A blow blocked by a flash is dropped whole: unlike one stopped by the shield, it does not
  // climb the rung.
  EXPECT_EQ(DefenceOf(Enemy(), BodyID::BodyT)->Strength, 0);

  WaitOutFlash();
  EXPECT_FALSE(status->bHiting);
  EXPECT_FALSE(head->hited);
  EXPECT_FALSE(head->sprHit->Enabled());
  EXPECT_FALSE(AttackOf(Player(), BodyID::HandR)->hited);
  Strike(Player(), BodyID::FootL, Enemy(), BodyID::BodyT);
  EXPECT_LT(Health(Enemy()), after);
}

TEST_F(HitRulesTest, OnlyTheOtherSidesStrikingPartsAndWeaponsLandBlows) {
  float before = Health(Enemy());
  // A defending part does not strike.
  Strike(Player(), BodyID::BodyT, Enemy(), BodyID::Head);
  EXPECT_EQ(Health(Enemy()), before);
  EXPECT_EQ(DefenceOf(Enemy(), BodyID::Head)->Strength, 0);

  // A weapon held by the player ("WofP") strikes enemies; one of the enemy's ("WofE") does
  // not count against other enemies.
  auto makeWeapon = [](const char* tag) {
    rf::Object* w = rf::SceneManager::Persistent().CreateObject(tag);
    w->SetTag(tag);
    w->AddComponent<rf::Rigidbody>()->SetGravityScale(0);
    w->AddComponent<game::CacheAttack>()->ATK = 200;
    return w;
  };
  rf::Object* enemyWeapon = makeWeapon("WofE");
  rf::Object* playerWeapon = makeWeapon("WofP");
  auto* head = On<game::BodyHit>(Enemy(), BodyID::Head);
  head->OnCollisionEnter(Touch(enemyWeapon, Enemy()->Position()));
  EXPECT_EQ(Health(Enemy()), before);
  head->OnCollisionEnter(Touch(playerWeapon, Enemy()->Position()));
  // The damage is ATK minus DEF with its fraction dropped: a DEF of 12.5 would give trunc(187.5) =
  // 187.
  EXPECT_EQ(before - Health(Enemy()), std::trunc(200 - DefenceOf(Enemy(), BodyID::Head)->DEF));
}

// heavy means that the blow brings the part to rung 3. A positive x in attackerPush sends the
// attacker onward along N, as happens to weapons, and a negative x throws it back, as happens to
// bare body parts.
struct PushCase {
  const char* name;
  bool heavy;
  bool weapon;
  rf::Vec2 attackerPush;  // N = (1, 0)
};

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class HitPushTest : public HitRulesTest, public testing::WithParamInterface<PushCase> {};

TEST_P(HitPushTest, AttackerIsPushedByTheTable) {
  const PushCase& c = GetParam();
  auto* victim = On<game::BodyHit>(Enemy(), BodyID::ArmL);  // a Semi part: heavy blows possible
  Enemy()->GetComponent<game::HealthScript>()->health = 100000;
  DefenceOf(Enemy(), BodyID::ArmL)->DEF = 0;
  // Writing the rung directly saves two blows and their flashes, and leaves the hand free for the
  // blow under test.
  if (c.heavy) DefenceOf(Enemy(), BodyID::ArmL)->Strength = 2;  // the blow makes it 3
  rf::Object* striker = PartOf(Player(), BodyID::HandR);
  if (c.weapon) {
    striker = rf::SceneManager::Persistent().CreateObject("Weapon");
    striker->SetTag("WofP");
    striker->AddComponent<rf::Rigidbody>()->SetGravityScale(0);
    striker->AddComponent<game::CacheAttack>()->ATK = 60;
  }
  rf::Vec2 pushed;
  striker->GetComponent<game::CacheAttack>()->onAttack = [&](rf::Vec2 dir) { pushed = dir; };
  rf::Vec2 torso = Enemy()->GetComponent<game::RagdollControl>()->tBodyT->Position();
  victim->OnCollisionEnter(Touch(striker, torso + rf::Vec2{-1, 0}));
  EXPECT_NEAR(pushed.x, c.attackerPush.x, 1e-4);
  EXPECT_NEAR(pushed.y, c.attackerPush.y, 1e-4);
  EXPECT_EQ(bus.Count(EventID::SlowMotion, "0.6_0.4"), c.heavy ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HitPushTest,
                         testing::Values(PushCase{"HeavyWeapon", true, true, {5, 0}},
                                         PushCase{"HeavyBody", true, false, {-4, 0}},
                                         PushCase{"LightWeapon", false, true, {1.5f, 0}},
                                         PushCase{"LightBody", false, false, {-1, 0}}),
                         [](const testing::TestParamInfo<PushCase>& info) { return info.param.name; });

TEST_F(HitRulesTest, AContactWithoutPointsPushesFromTheStrikersPosition) {
  game::CacheAttack* hand = AttackOf(Player(), BodyID::HandR);
  rf::Vec2 pushed;
  hand->onAttack = [&](rf::Vec2 dir) { pushed = dir; };
  rf::Object* striker = PartOf(Player(), BodyID::HandR);
  // The last argument gives the contact no points, so the position passed with it must not count
  // and N has to come from the striker's own place.
  On<game::BodyHit>(Enemy(), BodyID::BodyT)->OnCollisionEnter(Touch(striker, {0, 0}, 0));
  rf::Vec2 torso = Enemy()->GetComponent<game::RagdollControl>()->tBodyT->Position();
  // N runs from the striker to the torso: a striker at (-3, 0) and a torso at (1, 0) would give
  // (1, 0), and a push of (-1, 0) for the attacker.
  rf::Vec2 n = (torso - striker->Position()).Normalized();
  EXPECT_NEAR(pushed.x, -n.x, 1e-4);
  EXPECT_NEAR(pushed.y, -n.y, 1e-4);
}

TEST_F(HitRulesTest, EnemysKillingBlowDismembersOnceAndClearsTheBodyAway) {
  Enemy()->GetComponent<game::HealthScript>()->health = 5;
  rf::Object* enemy = Enemy();
  Strike(Player(), BodyID::HandR, enemy, BodyID::Head);
  auto* status = enemy->GetComponent<game::StatusDz>();
  EXPECT_TRUE(status->bOver);
  EXPECT_TRUE(enemy->GetComponent<game::HealthScript>()->death);
  EXPECT_EQ(bus.Count(EventID::SlowMotion, "1_0.2"), 1);
  EXPECT_GE(game::EffectManager::Instance()->bloodBreakCount, 1);

  Frames(1);  // one step: every hinge of the body carries its load and tears
  int broken = 0;
  // Parts are numbered from 1 to kBodyPartCount inclusive, so the loop starts at 1 and keeps the
  // last id.
  for (int id = 1; id <= game::kBodyPartCount; ++id)
    broken += On<rf::HingeJoint>(enemy, static_cast<BodyID>(id))->IsBroken();
  EXPECT_EQ(broken, game::kBodyPartCount);
  for (int id = 1; id <= game::kBodyPartCount; ++id) {
    EXPECT_TRUE(On<game::BodyHit>(enemy, static_cast<BodyID>(id))->bOver) << id;
  }
  EXPECT_TRUE(AttackOf(enemy, BodyID::HandL)->bOver);

  // A second lethal blow on the finished fighter does nothing.
  Strike(Player(), BodyID::FootR, enemy, BodyID::BodyT);
  // The foot has not struck before, so a busy attacker cannot be the reason why nothing happens.
  EXPECT_EQ(bus.Count(EventID::SlowMotion, "1_0.2"), 1);

  // The reference turns false when its object is destroyed, whereas the raw pointer would be left
  // dangling and could not be tested.
  rf::Ref<rf::Object> body(enemy);
  // 2.4 s ends just before the 2.5 s are up and 0.2 s more passes them, which pins the moment from
  // both sides.
  Seconds(2.4);
  EXPECT_TRUE(body);
  Seconds(0.2);
  EXPECT_FALSE(body) << "the body is cleared away 2.5 s of game time after the kill";
}

TEST_F(HitRulesTest, PlayersKillingBlowEndsTheFightAndTakesTheBodyApart) {
  Player()->GetComponent<game::HealthScript>()->health = 3;
  Strike(Enemy(), BodyID::HandL, Player(), BodyID::BodyT);
  EXPECT_EQ(bus.Count(EventID::OnEndGame, "L"), 1);
  EXPECT_EQ(bus.Count(EventID::SlowMotion, "2_0.1"), 1);
  EXPECT_TRUE(Player()->GetComponent<game::StatusDz>()->bOver);
  EXPECT_FALSE(game::PlayerLogic::bAvailaible);
  EXPECT_FALSE(Player()->GetComponent<game::PlayerControl>()->Enabled());
  // The hinges tear in the physics step, not in the blow itself, so a frame must run before they
  // are checked.
  Frames(1);
  EXPECT_TRUE(On<rf::HingeJoint>(Player(), BodyID::Head)->IsBroken());
  EXPECT_TRUE(On<rf::HingeJoint>(Player(), BodyID::FootL)->IsBroken());
}

TEST_F(HitRulesTest, PlayersStrikingPartsClashWithTheEnemysAndCoolDown) {
  // Two striking parts that meet make a clash instead of a blow. The player's part runs the check
  // and pushes both sides, reaching the enemy through the CacheCollision of the part it met.
  auto* mine = On<game::BodyHit>(Player(), BodyID::HandR);
  auto* theirs = On<game::CacheCollision>(Enemy(), BodyID::HandL);
  mine->OnCollisionEnter(Touch(PartOf(Enemy(), BodyID::HandL), Enemy()->Position()));
  EXPECT_TRUE(mine->cacheCollision->collisioned);
  EXPECT_EQ(game::EffectManager::Instance()->smokeCount, 1);
  EXPECT_EQ(Player()->GetComponent<game::RagdollControl>()->countForce, 1);
  EXPECT_EQ(Enemy()->GetComponent<game::RagdollControl>()->countForce, 1)
      << "pushed through its CacheCollision";
  // The cooldown is kept on the player's part, not on the enemy's.
  EXPECT_FALSE(theirs->collisioned);
  // A second touch while cooling down is no clash.
  mine->OnCollisionEnter(Touch(PartOf(Enemy(), BodyID::HandL), Enemy()->Position()));
  EXPECT_EQ(game::EffectManager::Instance()->smokeCount, 1);
  Seconds(0.3);
  EXPECT_FALSE(mine->cacheCollision->collisioned);

  // The enemy's striking parts do not run the check themselves.
  On<game::BodyHit>(Enemy(), BodyID::HandL)
      ->OnCollisionEnter(Touch(PartOf(Player(), BodyID::HandR), Player()->Position()));
  EXPECT_EQ(game::EffectManager::Instance()->smokeCount, 1);
}

TEST_F(HitRulesTest, DuringAFinishingSkillEachBlowOnAFinishedEnemyLoosensThatPartOnce) {
  rf::Object* enemy = Enemy();
  auto* status = enemy->GetComponent<game::StatusDz>();
  // Set by hand rather than by a kill, so that the hinges are still whole when the skill's blows
  // reach them.
  status->bOver = true;
  Player()->GetComponent<game::CinematicLastHit>()->bPowing = true;
  Strike(Player(), BodyID::HandR, enemy, BodyID::ArmL);
  auto* arm = On<game::PartBody>(enemy, BodyID::ArmL);
  EXPECT_TRUE(arm->bBreak);
  EXPECT_EQ(arm->hj2d->BreakForce(), 500);
  // Once per part: the same part again changes nothing, another part loosens too.
  arm->hj2d->SetBreakForce(rf::Joint::kUnbreakable);
  // bBreak is already up, so this blow must leave the joint alone; the force was put back to
  // unbreakable so that a second write would show.
  Strike(Player(), BodyID::HandR, enemy, BodyID::ArmL);
  EXPECT_EQ(arm->hj2d->BreakForce(), rf::Joint::kUnbreakable);
  // The same hand lands this blow without a wait in between, so neither a flash nor a busy
  // attacker holds blows back during the skill.
  Strike(Player(), BodyID::HandR, enemy, BodyID::LegTL);
  EXPECT_EQ(On<game::PartBody>(enemy, BodyID::LegTL)->hj2d->BreakForce(), 500);
}

}  // namespace
}  // namespace fighter_test
