// The detour around hazard zones: meeting a zone switches the enemy's steering off, the detour
// starts a moment later towards the arena's middle side of the zone, ends (steering back on)
// once the line to the player is free, and a fallen enemy's steering stays off.
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "game/ai/AIMovement.h"
#include "game/ai/TriggerObject.h"
#include "game/battle/MapArenasKit.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/Movement.h"
#include "game/fighter/StatusDz.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using Phase = game::TriggerObject::Phase;

class TriggerObjectTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    BuildArena();
    ai = Enemy()->GetComponent<game::AIMovement>();
    ASSERT_NE(ai, nullptr);
    // The steering adds one when it starts; a bare enemy gets one here.
    detour = Enemy()->GetComponent<game::TriggerObject>();
    if (!detour) detour = Enemy()->AddComponent<game::TriggerObject>();
    detour->Setup(ai, Enemy()->GetComponent<game::Movement>());
    zones = rf::SceneManager::Persistent().CreateObject("Zones");
    Frames(1);
  }
  // A zone far from everyone, met by a crafted trigger entry.
  rf::Object* FarZone(rf::Vec2 at) { return game::arena::Zone(zones, "Far", at, {2, 2}); }
  void Enter(rf::Object* zone) { detour->OnTriggerEnter(zone->GetComponent<rf::Collider>()); }

  game::AIMovement* ai = nullptr;
  game::TriggerObject* detour = nullptr;
  rf::Object* zones = nullptr;
};

TEST_F(TriggerObjectTest, TargetLiesOnTheArenasMiddleSideOfTheZone) {
  struct Case {
    float zoneY, expectedY;
  } cases[] = {{11, 3}, {0, -8}, {-5, 3}, {-0.5f, 7.5f}};
  for (const Case& c : cases) {
    rf::Object* zone = FarZone({30, c.zoneY});
    detour->inTrapp = false;
    Enter(zone);
    EXPECT_TRUE(detour->inTrapp);
    EXPECT_FLOAT_EQ(detour->target.y, c.expectedY) << "zone at " << c.zoneY;
    EXPECT_FLOAT_EQ(detour->target.x, Enemy()->Position().x);
    rf::Object::Destroy(zone);
    Frames(1);
  }
}

TEST_F(TriggerObjectTest, SteeringIsOffFromTheZoneUntilTheLineToThePlayerIsFree) {
  // A zone standing between the enemy and the player bars the line.
  rf::Vec2 e = Enemy()->Position(), p = Player()->Position();
  rf::Object* wall = game::arena::Zone(zones, "Between", {(e.x + p.x) / 2, e.y}, {1, 30});
  rf::Object* far = FarZone({30, -5});
  Frames(1);
  Enter(far);
  Frames(1);
  EXPECT_FALSE(ai->Enabled());
  EXPECT_EQ(detour->phase(), Phase::Waiting);
  Seconds(0.9);
  EXPECT_EQ(detour->phase(), Phase::Waiting) << "the detour waits a second of game time";
  Seconds(0.2);
  EXPECT_EQ(detour->phase(), Phase::Out);
  EXPECT_FLOAT_EQ(detour->timer, 0.8f);
  Seconds(0.5);
  EXPECT_TRUE(detour->inTrapp);
  EXPECT_FALSE(ai->Enabled());
  // The way opens: the detour ends and the enemy steers itself again.
  rf::Object::Destroy(wall);
  Frames(2);
  EXPECT_FALSE(detour->inTrapp);
  EXPECT_EQ(detour->phase(), Phase::Idle);
  EXPECT_TRUE(ai->Enabled());
}

TEST_F(TriggerObjectTest, AFreeLineEndsTheDetourAtOnceAndEachLaterDetourStartsSooner) {
  rf::Object* far = FarZone({30, -5});
  Frames(1);
  for (float expected : {0.8f, 0.6f, 0.4f}) {
    Enter(far);
    Seconds(1.1);
    EXPECT_FALSE(detour->inTrapp);
    EXPECT_TRUE(ai->Enabled());
    EXPECT_NEAR(detour->timer, expected, 1e-5);
  }
}

TEST_F(TriggerObjectTest, AFallenEnemysSteeringStaysOff) {
  rf::Vec2 e = Enemy()->Position(), p = Player()->Position();
  game::arena::Zone(zones, "Between", {(e.x + p.x) / 2, e.y}, {1, 30});
  Enter(FarZone({30, -5}));
  Seconds(1.2);
  ASSERT_EQ(detour->phase(), Phase::Out);
  Enemy()->GetComponent<game::HealthScript>()->ChangeHealth(1e6f);
  Frames(2);
  EXPECT_FALSE(detour->inTrapp);
  EXPECT_FALSE(ai->Enabled());
}

TEST_F(TriggerObjectTest, TheProbeMeetsAZoneItTouchesOnceAndNothingElse) {
  ASSERT_NE(Enemy()->FindChild(game::TriggerObject::kProbeTemplate), nullptr);
  // The ground, the fighters and a zone out of reach do not set it off.
  rf::Vec2 e = Enemy()->Position();
  game::arena::Zone(zones, "Near", {e.x, e.y + game::TriggerObject::kProbeRadius + 1.1f}, {2, 2});
  Seconds(0.5);
  EXPECT_FALSE(detour->inTrapp);
  // A zone dropped over the enemy does.
  game::arena::Zone(zones, "Over", e, {3, 3});
  Frames(3);
  EXPECT_TRUE(detour->inTrapp);
  // A zone pushes no one: the enemy stays where it stood.
  rf::Vec2 before = Enemy()->Position();
  Seconds(0.5);
  EXPECT_NEAR(Enemy()->Position().x, before.x, 0.5f);
}

}  // namespace
}  // namespace fighter_test
