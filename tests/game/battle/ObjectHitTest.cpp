// Hazard hits: the table's rate of the victim's maximum health per touch, rounded down; the
// flash as the part's cooldown; only colliders tagged "Object" hurt; a killing touch finishes
// an enemy for the fight's bookkeeping.
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/CacheObject.h"
#include "game/battle/MapArenasKit.h"
#include "game/battle/ObjectHit.h"
#include "game/battle/ObjectManager.h"
#include "game/battle/ThornScript.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/StatusDz.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::BodyID;
using game::ObjectID;

// Deals hazard hits to fighters and reads the outcome from their health and from the touched
// part's cooldown flag. In most tests MakeHazard builds a hazard out of reach and TouchPart hands
// a crafted collision straight to the part's ObjectHit, which keeps the physics out of the
// arithmetic; the last test lets a real fall make the contact. SetUp loads the hazard table
// separately, so the rates found on hazards can be compared with it.
class ObjectHitTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    BuildArena();
    table = game::ObjectConfig::Load();
  }
  // A hazard far from the fighters (only crafted contacts reach it), started.
  rf::Object* MakeHazard(ObjectID id, const std::string& tag = "Object") {
    // The frame at the end starts the hazard, which fills its rate from the table. A test that
    // wants its own rate must therefore set it after this call.
    rf::Object* root = rf::SceneManager::Persistent().CreateObject("Hazards");
    rf::Object* h = game::arena::Hazard(root, "H", id, {0, 40}, {1, 1}, false);
    h->SetTag(tag);
    Frames(1);
    return h;
  }
  game::HealthScript* Health(rf::Object* fighter) const {
    return fighter->GetComponent<game::HealthScript>();
  }
  // The contact point is the part's own position, wherever the hazard stands. The ASSERT leaves
  // only this helper, so a calling test goes on after a missing ObjectHit.
  void TouchPart(rf::Object* fighter, BodyID id, rf::Object* hazard, bool stay = false) {
    auto* hit = On<game::ObjectHit>(fighter, id);
    ASSERT_NE(hit, nullptr);
    rf::Collision c = Touch(hazard, PartOf(fighter, id)->Position());
    if (stay)
      hit->OnCollisionStay(c);
    else
      hit->OnCollisionEnter(c);
  }

  game::ObjectConfig table;
};

TEST_F(ObjectHitTest, EveryHazardKindTakesItsTableShareOfMaximumHealthRoundedDown) {
  ASSERT_EQ(table.list.size(), 12u);
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    rf::Object* hazard = MakeHazard(static_cast<ObjectID>(k));
    // Kinds count from 1 and the list from 0: kind 1 reads entry 0 and kind 12 reads entry 11.
    float rate = table.list[static_cast<size_t>(k - 1)].listInfo[0].damageRate;
    EXPECT_FLOAT_EQ(hazard->GetComponent<game::CacheObject>()->rateDamage, rate);
    auto* health = Health(Enemy());
    // The same enemy serves every pass, so its health and death flag are put back; otherwise the
    // hits would add up over the twelve kinds.
    health->maxHealth = 250;
    health->health = 250;
    health->death = false;
    TouchPart(Enemy(), BodyID::BodyT, hazard);
    // A rate is a percentage, and one percent of 250 is 2.5: a rate of 8.75 gives 21.875, which
    // becomes 21.
    EXPECT_FLOAT_EQ(250 - health->health, std::floor(rate * 2.5f));
    auto* hit = On<game::ObjectHit>(Enemy(), BodyID::BodyT);
    // The next kind touches the same part and would be ignored during the flash. The cap of 600
    // frames keeps a flash that never ends from hanging the test.
    for (int i = 0; i < 600 && hit->hited; ++i) Frames(1);
    rf::Object::Destroy(hazard->Parent());
    Frames(1);
  }
}

TEST_F(ObjectHitTest, ShareIsTakenOfMaximumHealthAndRoundedDown) {
  struct Case {
    // The fractions are dropped, not rounded to the nearest: 4 percent of 99 is 3.96 and costs 3.
    float rate, maxHealth, expected;
  } cases[] = {{10, 250, 25}, {8.75f, 250, 21}, {4, 99, 3}, {0, 500, 0}, {100, 80, 80}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(game::ObjectHit::Damage(c.rate, c.maxHealth), c.expected)
        << c.rate << " of " << c.maxHealth;
  }
}

TEST_F(ObjectHitTest, FlashIsTheCooldownAndAPartRestingOnTheHazardIsHurtAgainAfterIt) {
  rf::Object* hazard = MakeHazard(ObjectID::Luoicua);
  // Ten percent of 250 is 25, so the health steps down 250, 225, 200, 175 as the hits land.
  hazard->GetComponent<game::CacheObject>()->rateDamage = 10;
  auto* health = Health(Enemy());
  health->maxHealth = health->health = 250;
  TouchPart(Enemy(), BodyID::Head, hazard);
  EXPECT_FLOAT_EQ(health->health, 225);
  auto* hit = On<game::ObjectHit>(Enemy(), BodyID::Head);
  EXPECT_TRUE(hit->hited);
  TouchPart(Enemy(), BodyID::Head, hazard, true);
  EXPECT_FLOAT_EQ(health->health, 225) << "hurt again during its own flash";
  // Another part is hurt on its own.
  TouchPart(Enemy(), BodyID::HandR, hazard);
  // The cooldown belongs to the part while the health belongs to the fighter, so the hand takes 25
  // more while the head is still flashing.
  EXPECT_FLOAT_EQ(health->health, 200);
  for (int i = 0; i < 600 && hit->hited; ++i) Frames(1);
  ASSERT_FALSE(hit->hited) << "the flash never ended";
  TouchPart(Enemy(), BodyID::Head, hazard, true);
  EXPECT_FLOAT_EQ(health->health, 175);
}

TEST_F(ObjectHitTest, OnlyCollidersTaggedObjectHurt) {
  rf::Object* ground = MakeHazard(ObjectID::Chong, "Ground");
  auto* health = Health(Player());
  float before = health->health;
  TouchPart(Player(), BodyID::BodyT, ground);
  EXPECT_FLOAT_EQ(health->health, before);
  EXPECT_FALSE(On<game::ObjectHit>(Player(), BodyID::BodyT)->hited);
}

TEST_F(ObjectHitTest, AKindTheTableLacksDoesNoHarm) {
  // Kind 40 lies beyond the table's twelve, so the rate stays 0 and the share of any maximum is 0.
  rf::Object* hazard = MakeHazard(static_cast<ObjectID>(40));
  EXPECT_FLOAT_EQ(hazard->GetComponent<game::CacheObject>()->rateDamage, 0);
  auto* health = Health(Player());
  float before = health->health;
  TouchPart(Player(), BodyID::BodyT, hazard);
  EXPECT_FLOAT_EQ(health->health, before);
}

TEST_F(ObjectHitTest, AKillingTouchFinishesTheEnemyAndItsRemainsAreNotHurtAgain) {
  rf::Object* hazard = MakeHazard(ObjectID::Luoicua);
  // Two touches of 60 percent take more than the maximum between them. The second goes to the head
  // because the torso is still in its cooldown.
  hazard->GetComponent<game::CacheObject>()->rateDamage = 60;
  auto* health = Health(Enemy());
  TouchPart(Enemy(), BodyID::BodyT, hazard);
  TouchPart(Enemy(), BodyID::Head, hazard);
  EXPECT_TRUE(health->death);
  EXPECT_TRUE(Enemy()->GetComponent<game::StatusDz>()->bOver);
  // A third part touching the remains finds the fighter gone: no cooldown starts.
  TouchPart(Enemy(), BodyID::HandL, hazard);
  EXPECT_FALSE(On<game::ObjectHit>(Enemy(), BodyID::HandL)->hited);
}

TEST_F(ObjectHitTest, AFighterFallingOnStakesIsHurtThroughThePhysics) {
  rf::Object* root = rf::SceneManager::Persistent().CreateObject("Hazards");
  // A wide bed of stakes under the enemy.
  float x = Enemy()->Position().x;
  game::arena::Hazard(root, "Bed", ObjectID::Chong, {x, -5.5f}, {6, 1}, false);
  auto* health = Health(Enemy());
  float before = health->health;
  // Time for the fall and the contact. How many parts land on the stakes is up to the physics, so
  // the check asks for a loss and not for an amount.
  Seconds(3);
  EXPECT_LT(health->health, before);
}

}  // namespace
}  // namespace fighter_test
