// Clashes of a held weapon with the other side's striking parts and weapons: the push-backs,
// the count that knocks the weapon out of the hand, a finished part that jams the weapon's
// clash flag, and the end of the battle.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/CircleCollider.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/StatusDefence.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace weapon_test {
namespace {

using game::WeaponID;

// Feeds contacts to WeaponControl::OnCollisionEnter on a welded weapon and watches its clash
// count, its clash flag and the push-back callbacks. Most contacts are made by the tests
// themselves, so that one call is one contact; one test lets a real body fly into the blade. A
// counted clash raises the flag for a short time, and contacts that meet a raised flag do not
// count. A weapon has to be grabbed and welded first, since the holder's side decides what is a
// clash.
struct KnockCase {
  const char* name;
  bool playerHolds;
  int armLevel;      // the holding arm's hit level
  bool weaponClash;  // against the other side's weapon, else its striking part
  int clashesToDrop;
};

void PrintTo(const KnockCase& c, std::ostream* os) { *os << c.name; }

class WeaponKnockOutTest : public WeaponTest, public testing::WithParamInterface<KnockCase> {};

TEST_P(WeaponKnockOutTest, TheWeaponFallsOnTheClashThatReachesItsThreshold) {
  const KnockCase& c = GetParam();
  BuildBareArena();
  rf::Object* holder = c.playerHolds ? Player() : Enemy();
  rf::Object* other = c.playerHolds ? Enemy() : Player();
  rf::Object* weapon = Spawn(WeaponID::W1, holder, c.playerHolds);
  ASSERT_TRUE(GrabAndWeld(weapon, Hand(holder, false)));
  auto* control = weapon->GetComponent<game::WeaponControl>();
  ASSERT_NE(control->statusDefence, nullptr);
  // The grab fills statusDefence and a drop clears it, so the arm's level is set after the weld.
  control->statusDefence->iStrength = c.armLevel;

  rf::Object* target = PartOf(other, game::BodyID::HandL);  // a striking part ("Attack")
  if (c.weaponClash) {
    target = Spawn(WeaponID::W3, other, !c.playerHolds);
    ASSERT_TRUE(GrabAndWeld(target, Hand(other, true)));
  }
  for (int n = 1; n <= c.clashesToDrop; ++n) {
    // Checked before each clash, this fails if the weapon falls early; together with the check
    // after the loop it pins the drop to the last clash exactly.
    ASSERT_TRUE(control->bPicked) << "fell after " << n - 1 << " clashes";
    control->OnCollisionEnter(Contact(target));
    // Without this wait the next contact would meet a raised flag and not be counted.
    Seconds(0.15);  // the clash flag clears after 0.1 s
  }
  EXPECT_FALSE(control->bPicked);
  EXPECT_EQ(control->countDame, 0);
}

// A striking part adds 1 to the count and a weapon adds 2, so the rows for one arm level agree: 12
// part clashes or 6 weapon clashes unhurt, 8 or 4 after three hits. The enemy's rows reach 2, by
// two part clashes or by one weapon clash.
INSTANTIATE_TEST_SUITE_P(Thresholds, WeaponKnockOutTest,
                         testing::Values(KnockCase{"PlayerUnhurtArmBodyParts", true, 0, false, 12},
                                         KnockCase{"PlayerUnhurtArmWeapons", true, 0, true, 6},
                                         KnockCase{"PlayerArmHitOnceBodyParts", true, 1, false, 12},
                                         KnockCase{"PlayerArmHitTwiceBodyParts", true, 2, false, 10},
                                         KnockCase{"PlayerArmHitThreeTimesBodyParts", true, 3, false, 8},
                                         KnockCase{"PlayerArmHitThreeTimesWeapons", true, 3, true, 4},
                                         // Unrated battles (like the practice arena) use 1, 1, 1 for enemies.
                                         KnockCase{"EnemyBodyParts", false, 0, false, 2},
                                         KnockCase{"EnemyWeapons", false, 0, true, 1}),
                         [](const testing::TestParamInfo<KnockCase>& info) { return info.param.name; });

class WeaponClashTest : public WeaponTest {};

TEST_F(WeaponClashTest, BothWeaponsBounceButOnlyThePlayersGivesTheExtraPush) {
  BuildBareArena();
  rf::Object* mine = Spawn(WeaponID::W1, Player(), true);
  ASSERT_TRUE(GrabAndWeld(mine, Hand(Player(), false)));
  rf::Object* theirs = Spawn(WeaponID::W3, Enemy(), false);
  ASSERT_TRUE(GrabAndWeld(theirs, Hand(Enemy(), true)));
  auto* my = mine->GetComponent<game::WeaponControl>();
  auto* their = theirs->GetComponent<game::WeaponControl>();
  int hits = 0;
  auto* theirCollision = theirs->GetComponent<game::CacheCollision>();
  theirCollision->onCollision = [&hits](rf::Vec2) { ++hits; };
  my->OnCollisionEnter(Contact(theirs));
  EXPECT_EQ(hits, 1) << "the player's weapon pushes the enemy's";
  EXPECT_EQ(my->countDame, 2);

  int myHits = 0;
  mine->GetComponent<game::CacheCollision>()->onCollision = [&myHits](rf::Vec2) { ++myHits; };
  // The same meeting seen from the enemy's weapon. It needs no wait, because the clash above was
  // counted on the player's weapon, not on this one.
  their->OnCollisionEnter(Contact(mine));
  EXPECT_EQ(myHits, 0) << "an enemy's weapon gives no extra push";
  EXPECT_FALSE(their->bPicked) << "one weapon clash knocks an enemy's weapon out in unrated battles";
}

TEST_F(WeaponClashTest, ARealTouchOfAStrikingPartCountsAndPushesItAway) {
  BuildBareArena();
  rf::Object* weapon = Spawn(WeaponID::W15, Player(), true);
  ASSERT_TRUE(GrabAndWeld(weapon, Hand(Player(), false)));
  auto* control = weapon->GetComponent<game::WeaponControl>();
  // A lone striking part of the other side, thrown at the middle of the blade.
  rf::Object* fist = arena->Owner()->GetScene()->CreateObject("Fist");
  fist->SetTag("Attack");
  rf::Vec2 blade = weapon->TransformPoint({0, -1.1f});
  fist->SetPosition(blade + rf::Vec2{-1.5f, 0});  // on the side away from the holder
  auto* fistBody = fist->AddComponent<rf::Rigidbody>();
  fistBody->SetGravityScale(0);
  fist->AddComponent<rf::CircleCollider>(0.2f);
  int pushes = 0;
  fist->AddComponent<game::CacheCollision>()->onCollision = [&pushes](rf::Vec2) { ++pushes; };
  // The fist starts 1.5 units away and flies at 8 units a second, so it needs about 0.2 s. It is
  // aimed afresh in each pass because the held blade moves. The loop ends with the first counted
  // clash, so a rebound cannot add a second one.
  for (int i = 0; i < 30 && control->countDame == 0; ++i) {
    blade = weapon->TransformPoint({0, -1.1f});
    fistBody->SetVelocity((blade - fistBody->Position()).Normalized() * 8);
    Steps(1);
  }
  EXPECT_EQ(control->countDame, 1);
  EXPECT_EQ(pushes, 1);
  EXPECT_TRUE(control->bPicked);
}

TEST_F(WeaponClashTest, ContactsThatAreNotClashesCountNothing) {
  BuildBareArena();
  rf::Object* weapon = Spawn(WeaponID::W1, Player(), true);
  ASSERT_TRUE(GrabAndWeld(weapon, Hand(Player(), false)));
  auto* control = weapon->GetComponent<game::WeaponControl>();
  rf::Object* ownWeapon = Spawn(WeaponID::W3, Player(), true);
  ASSERT_TRUE(GrabAndWeld(ownWeapon, Hand(Player(), true)));
  // The first is a body part that does not strike, the second a weapon of the holder's own side.
  for (rf::Object* other : {PartOf(Enemy(), game::BodyID::BodyT), ownWeapon}) {
    control->OnCollisionEnter(Contact(other));
  }
  EXPECT_EQ(control->countDame, 0);
  // The flag has to stay clear too, or such a touch would hide a real clash that follows.
  EXPECT_FALSE(control->cacheCollision->collisioned);
}

TEST_F(WeaponClashTest, AFinishedPartJamsTheClashFlagForGood) {
  BuildBareArena();
  rf::Object* weapon = Spawn(WeaponID::W1, Player(), true);
  ASSERT_TRUE(GrabAndWeld(weapon, Hand(Player(), false)));
  auto* control = weapon->GetComponent<game::WeaponControl>();
  rf::Object* dead = PartOf(Enemy(), game::BodyID::HandL);
  // bOver marks the part as finished: touching it raises the weapon's flag, but nothing clears the
  // flag afterwards and nothing is added to the count.
  dead->GetComponent<game::CacheCollision>()->bOver = true;
  control->OnCollisionEnter(Contact(dead));
  EXPECT_TRUE(control->cacheCollision->collisioned);
  Seconds(1);
  EXPECT_TRUE(control->cacheCollision->collisioned);
  // A live part now meets the raised flag, so even a proper clash is not counted.
  control->OnCollisionEnter(Contact(PartOf(Enemy(), game::BodyID::HandR)));
  EXPECT_EQ(control->countDame, 0);
}

TEST_F(WeaponClashTest, AfterTheBattleEndsAWeaponIgnoresContactsForGood) {
  BuildBareArena();
  rf::Object* weapon = Spawn(WeaponID::W1, Player(), true);
  ASSERT_TRUE(GrabAndWeld(weapon, Hand(Player(), false)));
  auto* control = weapon->GetComponent<game::WeaponControl>();
  game::PlayerLogic::bEndWeapon = true;
  control->OnCollisionEnter(Contact(PartOf(Enemy(), game::BodyID::HandL)));
  EXPECT_TRUE(control->ContactsOff());
  // The static flag is lowered again to show that the weapon keeps its own switched-off state: the
  // contact below would count if the weapon asked bEndWeapon afresh.
  game::PlayerLogic::bEndWeapon = false;
  control->OnCollisionEnter(Contact(PartOf(Enemy(), game::BodyID::HandL)));
  EXPECT_EQ(control->countDame, 0);
}

}  // namespace
}  // namespace weapon_test
