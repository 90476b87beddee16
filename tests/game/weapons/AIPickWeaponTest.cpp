// An enemy's reach for a pinged weapon: which hand goes, how fast it is pulled, the grab by
// contact at the end, and the call for the second weapon of a pair.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Time.h"
#include "game/ai/AIMovement.h"
#include "game/weapons/AIPickWeapon.h"
#include "game/weapons/AIPickWeaponManager.h"
#include "game/weapons/TriggerWPStatus.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace weapon_test {
namespace {

using game::WeaponID;

// Drives an enemy's AIPickWeaponManager directly in a bare arena: GoPickNow picks one of the two
// AIS hands and starts a trip, PickDone ends it. The choice is checked by setting the hands'
// bPicked states, the trip by running frames and measuring the distance or waiting for a contact
// grab. A finished trip can also start a delayed call, through WeaponManager, for the second
// weapon. The step arithmetic is tested apart, without a scene.
struct HandChoice {
  const char* name;
  bool hand0Holds, hand1Holds;
  float targetX;  // relative to the midpoint of the two hands, toward hand 1 when positive
  int expected;   // -1: no reach
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// HandChoice; failures then print the case's name instead of its bytes.
void PrintTo(const HandChoice& c, std::ostream* os) { *os << c.name; }

class AIPickHandTest : public WeaponTest, public testing::WithParamInterface<HandChoice> {};

TEST_P(AIPickHandTest, TheFreeOrNearerHandReaches) {
  const HandChoice& c = GetParam();
  BuildBareArena();
  auto* man = Enemy()->GetComponent<game::AIPickWeaponManager>();
  ASSERT_NE(man, nullptr);
  ASSERT_NE(man->AIS[0], nullptr);
  ASSERT_NE(man->AIS[1], nullptr);
  man->AIS[0]->status->bPicked = c.hand0Holds;
  man->AIS[1]->status->bPicked = c.hand1Holds;
  EXPECT_EQ(man->CheckAI(), !(c.hand0Holds && c.hand1Holds));
  rf::Vec2 a = man->AIS[0]->rg2d->Position();
  rf::Vec2 b = man->AIS[1]->rg2d->Position();
  rf::Vec2 mid = (a + b) * 0.5f;
  rf::Vec2 toward1 = (b - a).Normalized();
  rf::Object* target = arena->Owner()->GetScene()->CreateObject("Target");
  // A targetX of 3 puts the target on hand 1's side of the midpoint, and -3 on hand 0's side. In
  // the two cases with one full hand it lies on the side of that hand, so a choice by distance
  // alone would fail.
  target->SetPosition(mid + toward1 * c.targetX + rf::Vec2{0, 3});
  man->GoPickNow(target);
  EXPECT_EQ(man->bPicking, c.expected >= 0);
  if (c.expected >= 0) {
    EXPECT_EQ(man->currentIndex, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, AIPickHandTest,
                         testing::Values(HandChoice{"Hand0Holds", true, false, -3, 1},
                                         HandChoice{"Hand1Holds", false, true, 3, 0},
                                         HandChoice{"BothFreeNearerHand1", false, false, 3, 1},
                                         HandChoice{"BothFreeNearerHand0", false, false, -3, 0},
                                         HandChoice{"BothFull", true, true, 0, -1}),
                         [](const testing::TestParamInfo<HandChoice>& info) { return info.param.name; });

class AIPickFlowTest : public WeaponTest {};

TEST_F(AIPickFlowTest, TheReachingHandIsPulledTowardItsTarget) {
  BuildBareArena();
  auto* man = Enemy()->GetComponent<game::AIPickWeaponManager>();
  ASSERT_NE(man, nullptr);
  rf::Object* target = arena->Owner()->GetScene()->CreateObject("Target");
  target->SetPosition(man->AIS[0]->rg2d->Position() + rf::Vec2{0, 3});
  man->GoPickNow(target);
  ASSERT_TRUE(man->bPicking);
  game::AIPickWeapon* hand = man->AIS[static_cast<size_t>(man->currentIndex)];
  float before = rf::Vec2::Distance(hand->rg2d->Position(), target->Position());
  Frames(10);
  EXPECT_LT(rf::Vec2::Distance(hand->rg2d->Position(), target->Position()), before - 0.2f);
  man->PickDone();
  EXPECT_FALSE(man->bPicking);
}

TEST_F(AIPickFlowTest, AnEnemyHandReachingForAWeaponGrabsItByContact) {
  BuildBareArena();
  auto* man = Enemy()->GetComponent<game::AIPickWeaponManager>();
  ASSERT_NE(man, nullptr);
  rf::Object* weapon = Spawn(WeaponID::W8, Enemy(), false);
  Seconds(1.0);  // lands on the floor
  man->GoPickNow(weapon);
  ASSERT_TRUE(man->bPicking);
  auto* control = weapon->GetComponent<game::WeaponControl>();
  // Up to 180 frames for the reach, ending on the frame that takes the weapon; the assertion after
  // the loop turns running out of frames into a failure.
  for (int i = 0; i < 180 && !control->bPicked; ++i) Frames(1);
  ASSERT_TRUE(control->bPicked);
  EXPECT_EQ(weapon->Tag(), "WofE");
  rf::Object* holder = weapon->Parent();
  EXPECT_TRUE(holder == man->AIS[0]->Owner() || holder == man->AIS[1]->Owner());
  EXPECT_FALSE(man->CheckAI() && man->AIS[0]->status->bPicked && man->AIS[1]->status->bPicked);
}

TEST_F(AIPickFlowTest, TheFirstTripsEndCallsTheSecondWeaponOnceWhenAHandIsStillFree) {
  BuildBareArena();
  auto* man = Enemy()->GetComponent<game::AIPickWeaponManager>();
  game::WeaponManager* weapons = game::WeaponManager::Instance();
  int calls = 0;
  weapons->Register_PingDoubleWeaponStart([&calls] { ++calls; });
  // The end state of a trip is set up by hand: hand 0 was reaching and is now full, hand 1 is
  // free, so a second weapon can still be fetched.
  man->currentIndex = 0;
  man->AIS[0]->status->bPicked = true;  // the reaching hand got its weapon
  man->PickDone();
  EXPECT_FALSE(man->bPicking);
  // The call comes late, between 0.7 s and 0.9 s after PickDone.
  Seconds(0.7);
  EXPECT_EQ(calls, 0);
  Seconds(0.2);
  EXPECT_EQ(calls, 1);
  man->PickDone();
  Seconds(1);
  EXPECT_EQ(calls, 1) << "only the first trip's end";
}

TEST(AIPickWeaponStep, AStepNeverOvershoots) {
  struct Case {
    rf::Vec2 from, to;
    float step;
    rf::Vec2 expected;
  };
  // In the second case the target is 1 away and the step is 2, so the result stops at the target.
  // The third has no distance to go; a division by its zero length would give NaN, which
  // EXPECT_NEAR rejects.
  for (const Case& c : {Case{{0, 0}, {10, 0}, 2, {2, 0}}, Case{{0, 0}, {1, 0}, 2, {1, 0}},
                        Case{{1, 1}, {1, 1}, 2, {1, 1}}, Case{{0, 0}, {0, -4}, 1, {0, -1}}}) {
    rf::Vec2 got = game::AIPickWeapon::StepToward(c.from, c.to, c.step);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5);
    EXPECT_NEAR(got.y, c.expected.y, 1e-5);
  }
}

}  // namespace
}  // namespace weapon_test
