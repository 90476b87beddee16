// Grabbing a weapon by contact, the weld-in and the weld itself, dropping (also during the
// weld-in), the hand's blocking afterwards, and the finishing blow's release.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/data/ContentRecords.h"
#include "game/data/WeaponData.h"
#include "game/fighter/CacheAttack.h"
#include "game/shell/EventDispatcher.h"
#include "game/weapons/CacheWeapon.h"
#include "game/weapons/TriggerWPStatus.h"
#include "game/weapons/WeaponPick.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace weapon_test {
namespace {

using game::WeaponID;

// Follows a weapon through its states with real hands and frames: loose, grabbed, turning into the
// hand, welded, dropped and grabbable again. A grab blocks the hand, moves the weapon under the
// hand's parent and gives it the tag and layer of its side; the weapon then turns kinematically
// until a fixed joint takes over. A drop undoes this in steps, and the weapon can be taken again
// before its old hand is free. The static WeaponData::bWeaponAvailaible gates grabs by contact.
struct HandCase {
  const char* name;
  bool left;
  float startRotation;
  float scaleSign;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class WeaponGrabTest : public WeaponTest, public testing::WithParamInterface<HandCase> {};

TEST_P(WeaponGrabTest, AHandTakesAFreeWeaponItTouchesAndWeldsItIn) {
  const HandCase& c = GetParam();
  BuildBareArena();
  game::TriggerWeapon* hand = Hand(Player(), c.left);
  ASSERT_NE(hand, nullptr);
  ASSERT_FALSE(hand->blocked);
  rf::Object* weapon = Spawn(WeaponID::W1, Player(), true);
  ASSERT_NE(weapon, nullptr);
  auto* control = weapon->GetComponent<game::WeaponControl>();
  EXPECT_EQ(weapon->Tag(), "Weapon");
  EXPECT_EQ(weapon->FindChild("Collider")->Layer(), rf::PhysicsLayers::NameToLayer("WeaponIdle"));

  rf::LogCapture log;
  ASSERT_TRUE(GrabByContact(weapon, hand));
  EXPECT_TRUE(log.Contains("WeaponPick Connect Hand"));
  EXPECT_TRUE(hand->blocked);
  EXPECT_TRUE(hand->status->bPicked);
  // The weapon hangs beside the hand trigger, under the same parent, so it moves with that body.
  EXPECT_EQ(weapon->Parent(), hand->Owner()->Parent());
  EXPECT_EQ(weapon->Tag(), "WofP");
  EXPECT_EQ(control->AntiTag, "WofE");
  EXPECT_EQ(weapon->FindChild("Collider")->Layer(), rf::PhysicsLayers::NameToLayer("WofP"));
  // A left hand mirrors the weapon by a negative x scale, and the turn then starts from -90
  // instead of 90 degrees.
  EXPECT_FLOAT_EQ(std::copysign(1.0f, weapon->LocalScale().x), c.scaleSign);
  // At 100 degrees a second, one 60th of a second turns about 1.7 degrees, within the tolerance of
  // 2.
  EXPECT_NEAR(weapon->LocalRotation(), c.startRotation, 2.0f);  // one frame of turning at most
  EXPECT_FALSE(control->bReady);
  EXPECT_EQ(control->rg2d->BodyType(), rf::RigidbodyType::Kinematic);
  EXPECT_FALSE(weapon->GetComponent<game::CacheWeapon>()->bReadyForCheck);
  float handATK = hand->cacheAttack->ATK;
  // ATKBonus is a percentage on top of the ATK of the hand that took the weapon.
  EXPECT_FLOAT_EQ(control->cacheAT->ATK, handATK * (1 + game::Weapon::Load(WeaponID::W1).ATKBonus / 100));

  // A quarter turn at 100 degrees a second, then the weld.
  Seconds(0.5);
  // 90 degrees take 0.9 s: at 0.5 s some 40 degrees are still to go, at 1.1 s the weld is done.
  EXPECT_FALSE(control->bReady);
  Seconds(0.6);
  EXPECT_TRUE(control->bReady);
  EXPECT_TRUE(log.Contains("ConnectHand Done !"));
  EXPECT_EQ(control->rg2d->BodyType(), rf::RigidbodyType::Dynamic);
  EXPECT_TRUE(control->fixedJoint2D->Enabled());
  // A set hited holds blows back, so it must be clear for a welded weapon to strike.
  EXPECT_FALSE(control->cacheAT->hited);

  // The weld is rigid: a moving fighter does not make the weapon sag or slide in its hand.
  rf::Vec2 grip = hand->GripLocalPosition();
  for (int i = 0; i < 60; ++i) {
    hand->Owner()->Parent()->GetComponent<rf::Rigidbody>()->AddForce({0, 60});
    Frames(1);
  }
  // Both positions are in the space of the shared parent, so the fighter's own movement does not
  // enter into the distance.
  EXPECT_LT(rf::Vec2::Distance(weapon->LocalPosition(), grip), 0.05f);
  EXPECT_LT(std::fabs(weapon->LocalRotation()), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Hands, WeaponGrabTest,
                         testing::Values(HandCase{"Right", false, 90, 1}, HandCase{"Left", true, -90, -1}),
                         [](const testing::TestParamInfo<HandCase>& info) { return info.param.name; });

class WeaponDropTestF : public WeaponTest {};

TEST_F(WeaponDropTestF, ADroppedWeaponIsLooseUprightAndGrabbableAgainWhileItsHandWaits) {
  BuildBareArena();
  // The left hand mirrors the weapon, so the scale check after the drop has something to undo.
  game::TriggerWeapon* hand = Hand(Player(), true);
  rf::Object* weapon = Spawn(WeaponID::W5, Player(), true);
  ASSERT_TRUE(GrabAndWeld(weapon, hand));
  auto* control = weapon->GetComponent<game::WeaponControl>();
  auto* cache = weapon->GetComponent<game::CacheWeapon>();
  auto* pick = weapon->GetComponent<game::WeaponPick>();
  control->countDame = 5;

  rf::LogCapture log;
  control->Drop();
  EXPECT_TRUE(log.Contains("WeaponControl Drop Weapon"));
  EXPECT_FALSE(control->bPicked);
  EXPECT_FALSE(cache->bPicked);
  EXPECT_EQ(control->countDame, 0);
  EXPECT_EQ(weapon->Parent(), nullptr);
  EXPECT_GT(weapon->LocalScale().x, 0) << "un-mirrored";
  EXPECT_EQ(weapon->Tag(), "Weapon");
  EXPECT_EQ(control->AntiTag, "");
  EXPECT_EQ(weapon->FindChild("Collider")->Layer(), rf::PhysicsLayers::NameToLayer("WeaponIdle"));
  EXPECT_FALSE(control->fixedJoint2D->Enabled());
  EXPECT_TRUE(control->cacheAT->hited) << "no blows while loose";
  EXPECT_EQ(control->statusDefence, nullptr);
  EXPECT_TRUE(pick->picked) << "not grabbable while it spins upright";
  EXPECT_TRUE(hand->blocked) << "still blocked from the grab";

  // Upright within a second, grabbable half a second later; the former hand is then blocked
  // for 2 s of game time.
  int frames = 0;
  // One second to get upright plus half a second of waiting is 1.5 s, or 90 frames; the limit
  // below allows one more. The bound of 200 ends the loop if the drop does not finish.
  while (control->Dropping() && frames < 200) {
    Frames(1);
    ++frames;
  }
  EXPECT_LE(frames, 91);
  // remainder folds full turns away, so 359.5 degrees reads as -0.5 and passes.
  EXPECT_NEAR(std::remainder(weapon->Rotation(), 360.0f), 0, 1.0f);
  EXPECT_TRUE(control->rg2d->FixedRotation());
  EXPECT_FALSE(pick->picked);
  EXPECT_TRUE(cache->bReadyForCheck);
  EXPECT_TRUE(hand->blocked);
  // The 2 s run from the end of the drop, not from the call of Drop: blocked after 1.9 s, free
  // after 2.1 s.
  Seconds(1.9);
  EXPECT_TRUE(hand->blocked);
  Seconds(0.2);
  EXPECT_FALSE(hand->blocked);
  EXPECT_FALSE(hand->status->bPicked);
}

TEST_F(WeaponDropTestF, LettingGoThroughTheHandStatusDropsOnceAndFreesTheHandAtOnce) {
  BuildBareArena();
  game::TriggerWeapon* hand = Hand(Player(), false);
  rf::Object* weapon = Spawn(WeaponID::W10, Player(), true);
  ASSERT_TRUE(GrabAndWeld(weapon, hand));
  rf::LogCapture log;
  hand->status->DropWeapon();
  EXPECT_FALSE(weapon->GetComponent<game::WeaponControl>()->bPicked);
  // Unlike a drop through WeaponControl, letting go through the status leaves no blocking time on
  // the hand.
  EXPECT_FALSE(hand->blocked);
  EXPECT_FALSE(hand->status->bPicked);
  hand->status->DropWeapon();  // nothing left to drop
  EXPECT_EQ(log.Count("WeaponControl Drop Weapon"), 1);
}

TEST_F(WeaponDropTestF, AHandIsBlockedForItsSidesTimeAfterItsWeaponFalls) {
  BuildBareArena();
  struct Case {
    rf::Object* fighter;
    double blockSeconds;
  };
  for (Case c : {Case{Player(), 2.0}, Case{Enemy(), 4.5}}) {
    SCOPED_TRACE(c.fighter->Name());
    game::TriggerWeapon* hand = Hand(c.fighter, false);
    ASSERT_FALSE(hand->blocked);
    // Freeze starts the blocking time without a weapon. It also sets the status's bPicked, so the
    // hand counts as full until the time is over.
    hand->Freeze();
    EXPECT_TRUE(hand->blocked);
    EXPECT_TRUE(hand->status->bPicked);
    Seconds(c.blockSeconds - 0.1);
    EXPECT_TRUE(hand->blocked);
    Seconds(0.2);
    EXPECT_FALSE(hand->blocked);
    EXPECT_FALSE(hand->status->bPicked);
  }
}

TEST_F(WeaponDropTestF, DroppedDuringTheWeldInItStillFallsCleanly) {
  BuildBareArena();
  game::TriggerWeapon* hand = Hand(Player(), false);
  rf::Object* weapon = Spawn(WeaponID::W3, Player(), true);
  ASSERT_TRUE(GrabByContact(weapon, hand));
  auto* control = weapon->GetComponent<game::WeaponControl>();
  // After 0.3 s the weapon has turned about 30 of its 90 degrees, so the drop interrupts the turn.
  Seconds(0.3);
  ASSERT_TRUE(control->WeldingIn());
  control->Drop();
  EXPECT_FALSE(control->WeldingIn());
  EXPECT_TRUE(control->bReady);
  EXPECT_EQ(control->rg2d->BodyType(), rf::RigidbodyType::Dynamic);
  EXPECT_FALSE(control->fixedJoint2D->Enabled());
  Seconds(1.0);
  EXPECT_FALSE(control->fixedJoint2D->Enabled()) << "the stopped weld-in never welds it";
  EXPECT_EQ(weapon->Parent(), nullptr);
}

TEST_F(WeaponDropTestF, TheFinishingBlowReleasesWeldedWeaponsAndStopsGrabsUntilAWeaponStarts) {
  BuildBareArena();
  rf::Object* welded = Spawn(WeaponID::W1, Player(), true);
  ASSERT_TRUE(GrabAndWeld(welded, Hand(Player(), false)));
  rf::Object* turning = Spawn(WeaponID::W3, Player(), true);
  ASSERT_TRUE(GrabByContact(turning, Hand(Player(), true)));
  rf::Object* loose = Spawn(WeaponID::W8, Enemy(), false);
  // The loose weapon has to start before the event: a weapon that starts sets bWeaponAvailaible,
  // which would undo the event's effect.
  Frames(1);

  game::EventDispatcher::Post(game::EventID::BreakWeapon);
  EXPECT_FALSE(game::WeaponData::bWeaponAvailaible);
  EXPECT_FALSE(welded->GetComponent<game::WeaponControl>()->bPicked);
  EXPECT_TRUE(turning->GetComponent<game::WeaponControl>()->bPicked) << "still welding in: kept";

  game::TriggerWeapon* enemyHand = Hand(Enemy(), false);
  // The hand must be free here, or the refused grab below could come from its blocking instead of
  // from bWeaponAvailaible.
  ASSERT_FALSE(enemyHand->blocked);
  EXPECT_FALSE(GrabByContact(loose, enemyHand));

  Spawn(WeaponID::W4, Enemy(), false);  // a weapon that starts makes grabs possible again
  Frames(1);
  EXPECT_TRUE(game::WeaponData::bWeaponAvailaible);
  EXPECT_TRUE(GrabByContact(loose, enemyHand));
  EXPECT_EQ(loose->Tag(), "WofE");
  EXPECT_EQ(loose->GetComponent<game::WeaponControl>()->AntiTag, "WofP");
}

}  // namespace
}  // namespace weapon_test
