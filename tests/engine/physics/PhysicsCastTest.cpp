// Line casts and ray casts.
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using rf::Vec2;

// Along y = 0: a trigger at x = 2, solid boxes at x = 4 (layer "Near") and x = 6.
class CastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because resetting the world forgets the defined layers, and
    // "Near" would be lost with them.
    PhysicsTest::SetUp();
    nearLayer = rf::PhysicsLayers::Define("Near");
    rf::Object* sensor = Create("sensor", {2, 0});
    sensor->AddComponent<rf::BoxCollider>()->SetIsTrigger(true);
    nearBox = Create("near", {4, 0});
    nearBox->SetLayer(nearLayer);
    // No Rigidbody is added, so a hit on this box reports a null rigidbody.
    nearBox->AddComponent<rf::BoxCollider>();
    farBox = Create("far", {6, 0});
    // Kinematic, so the box stays at its place without support and still gives hits a rigidbody to
    // report.
    farBody = farBox->AddComponent<rf::Rigidbody>(rf::RigidbodyType::Kinematic);
    farBox->AddComponent<rf::BoxCollider>();
  }
  int nearLayer = -1;
  rf::Object* nearBox = nullptr;
  rf::Object* farBox = nullptr;
  rf::Rigidbody* farBody = nullptr;
};

TEST_F(CastTest, LinecastHitsTheFirstSolidColliderSkippingTriggers) {
  rf::RaycastHit hit = rf::Physics::Linecast({0, 0}, {10, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.object, nearBox);
  EXPECT_EQ(hit.collider, nearBox->GetComponent<rf::BoxCollider>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.point.x, 3.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.35f, 1e-5f);

  // From the other side the far box comes first.
  rf::RaycastHit back = rf::Physics::Linecast({10, 0}, {0, 0});
  ASSERT_TRUE(back);
  EXPECT_EQ(back.object, farBox);
  EXPECT_EQ(back.rigidbody, farBody);
  EXPECT_NEAR(back.normal.x, 1.0f, 1e-4f);
}

TEST_F(CastTest, LayerMasksAndLengthsLimitWhatIsHit) {
  // Every layer bit set except the near box's own.
  int allButNear = ~(1 << nearLayer);
  rf::RaycastHit masked = rf::Physics::Linecast({0, 0}, {10, 0}, allButNear);
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked.object, farBox);
  EXPECT_FALSE(rf::Physics::Linecast({0, 0}, {10, 0}, 1 << rf::PhysicsLayers::Define("Empty")));

  std::vector<rf::RaycastHit> all = rf::Physics::LinecastAll({0, 0}, {10, 0});
  // The trigger is left out here too, and the hits come nearest first.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object, nearBox);
  EXPECT_EQ(all[1].object, farBox);

  // The direction has length 2 but counts only as a direction. Were it multiplied in, the ray
  // would reach 6 and hit the box at 3.5.
  EXPECT_FALSE(rf::Physics::Raycast({0, 0}, {2, 0}, 3.0f));  // ends before the near box
  rf::RaycastHit ray = rf::Physics::Raycast({0, 0}, {2, 0}, 4.0f);
  ASSERT_TRUE(ray);
  EXPECT_NEAR(ray.distance, 3.5f, 1e-4f);
  // Degenerate casts find nothing and do not trip Box2D.
  EXPECT_FALSE(rf::Physics::Linecast({1, 1}, {1, 1}));
  EXPECT_FALSE(rf::Physics::Raycast({0, 0}, {0, 0}, 5));
}

TEST_F(CastTest, CastsSeeBodiesWhereCodeJustMovedThem) {
  // No frame runs between the moves and the casts, so the casts themselves must take the new
  // positions into account. Only the trigger is left on y = 0.
  nearBox->SetPosition({4, 10});
  farBox->SetPosition({6, -10});
  EXPECT_FALSE(rf::Physics::Linecast({0, 0}, {10, 0}));
  EXPECT_TRUE(rf::Physics::Linecast({0, 10}, {10, 10}));
}

}  // namespace
}  // namespace physics_test
