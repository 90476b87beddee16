// Collider shapes and which body they end up on.
#include <ostream>
#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using rf::Vec2;

struct ShapeCase {
  const char* name;
  int kind;  // 0 box, 1 circle, 2 capsule
  Vec2 size;
  rf::CapsuleDirection direction;
  Vec2 scale;
  float restHeight;  // of the object's origin above the ground's top
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ColliderShapeTest : public PhysicsTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapeTest, EachShapeRestsAtItsTrueHeight) {
  const ShapeCase& c = GetParam();
  Ground();
  rf::Object* o = Create("shape", {0, 4});
  o->SetLocalScale(c.scale);
  auto* body = o->AddComponent<rf::Rigidbody>();
  body->SetFixedRotation(true);  // nothing tips or rolls away
  if (c.kind == 0) o->AddComponent<rf::BoxCollider>(c.size);
  if (c.kind == 1) o->AddComponent<rf::CircleCollider>(c.size.x);
  if (c.kind == 2) o->AddComponent<rf::CapsuleCollider>(c.size, c.direction);
  RunSeconds(3);
  EXPECT_NEAR(o->Position().y - 0.5f, c.restHeight, 0.015f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderShapeTest,
    testing::Values(
        ShapeCase{"Box", 0, {1, 2}, rf::CapsuleDirection::Vertical, {1, 1}, 1.0f},
        ShapeCase{"BoxScaled", 0, {1, 2}, rf::CapsuleDirection::Vertical, {2, 0.5f}, 0.5f},
        ShapeCase{"Circle", 1, {0.5f, 0}, rf::CapsuleDirection::Vertical, {1, 1}, 0.5f},
        ShapeCase{"CapsuleVertical", 2, {0.5f, 2}, rf::CapsuleDirection::Vertical, {1, 1}, 1.0f},
        ShapeCase{"CapsuleHorizontal", 2, {2, 0.5f}, rf::CapsuleDirection::Horizontal, {1, 1}, 0.25f},
        ShapeCase{"CapsuleMirrored", 2, {0.5f, 2}, rf::CapsuleDirection::Vertical, {-1, 1}, 1.0f}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, CapsuleTouchesItsSidesAndTipsExactly) {
  rf::Object* o = Create("capsule", {0, 0});
  auto* capsule = o->AddComponent<rf::CapsuleCollider>(Vec2{0.5f, 2}, rf::CapsuleDirection::Vertical);
  // Tips, sides, the middle of each round end's chamfer, and just outside each.
  EXPECT_TRUE(capsule->OverlapPoint({0, 0.99f}));
  EXPECT_FALSE(capsule->OverlapPoint({0, 1.01f}));
  EXPECT_TRUE(capsule->OverlapPoint({0.24f, 0}));
  EXPECT_FALSE(capsule->OverlapPoint({0.26f, 0}));
  EXPECT_TRUE(capsule->OverlapPoint({0.17f, -0.9f}));  // on the true round end: 0.25 at 45°
  EXPECT_FALSE(capsule->OverlapPoint({0.22f, -0.95f}));
}

TEST_F(PhysicsTest, CollidersJoinTheNearestRigidbodyAboveThemOrMakeAStaticBody) {
  rf::PhysicsWorld& world = rf::PhysicsWorld::Instance();
  Ground();
  EXPECT_EQ(world.BodyCount(), 1);

  rf::Object* root = Create("root", {0, 4});
  auto* rootBody = root->AddComponent<rf::Rigidbody>();
  root->AddComponent<rf::BoxCollider>();
  rf::Object* arm = root->CreateChild("arm");
  arm->SetLocalPosition({1, 0});
  auto* armCollider = arm->AddComponent<rf::CircleCollider>(0.25f);
  EXPECT_EQ(armCollider->AttachedRigidbody(), rootBody);
  EXPECT_EQ(world.BodyCount(), 2);
  // Mass from both shapes at density 1: 1 + π/16.
  EXPECT_NEAR(rootBody->Mass(), 1.0f + 3.14159265f / 16, 1e-4f);

  // A collider enabled before its Rigidbody existed moves onto it when it comes.
  rf::Object* late = Create("late", {5, 4});
  auto* lateCollider = late->AddComponent<rf::BoxCollider>();
  EXPECT_EQ(lateCollider->AttachedRigidbody(), nullptr);
  EXPECT_EQ(world.BodyCount(), 3);
  auto* lateBody = late->AddComponent<rf::Rigidbody>();
  EXPECT_EQ(lateCollider->AttachedRigidbody(), lateBody);
  EXPECT_EQ(world.BodyCount(), 3);

  RunSeconds(2);
  // The arm fell with the root, as one body.
  EXPECT_NEAR(arm->Position().y, root->Position().y, 1e-4f);
  EXPECT_NEAR(late->Position().y, 1.0f, 0.02f);

  // Without its Rigidbody the collider falls back to a static body of its own before the next step.
  rf::Object::DestroyImmediate(lateBody);
  RunFrames(2);
  EXPECT_EQ(lateCollider->AttachedRigidbody(), nullptr);
  EXPECT_NE(lateCollider->NativeFixture(), nullptr);
  EXPECT_EQ(world.BodyCount(), 3);
}

TEST_F(PhysicsTest, ADegenerateColliderLogsOnceAndIsLeftOut) {
  rf::LogCapture log;
  rf::Object* flat = Create("flat", {0, 0});
  auto* box = flat->AddComponent<rf::BoxCollider>(Vec2{1, 0});
  EXPECT_EQ(box->NativeFixture(), nullptr);
  box->SetSize({2, 0});
  EXPECT_EQ(log.Count("\"flat\""), 1);
  rf::Object* zero = Create("zero", {0, 0});
  zero->SetLocalScale({0, 0});
  zero->AddComponent<rf::Rigidbody>();
  zero->AddComponent<rf::CapsuleCollider>();
  EXPECT_TRUE(log.Contains("\"zero\""));
  RunFrames(3);
  box->SetSize({2, 1});
  EXPECT_NE(box->NativeFixture(), nullptr);
}

TEST_F(PhysicsTest, ExplicitMassSurvivesShapeChanges) {
  rf::Object* o = Create("body", {0, 0});
  auto* body = o->AddComponent<rf::Rigidbody>();
  body->SetMass(5);
  auto* box = o->AddComponent<rf::BoxCollider>();
  EXPECT_FLOAT_EQ(body->Mass(), 5);
  rf::Object* child = o->CreateChild("extra");
  child->AddComponent<rf::CircleCollider>(1.0f);
  EXPECT_FLOAT_EQ(body->Mass(), 5);
  box->SetDensity(10);
  EXPECT_FLOAT_EQ(body->Mass(), 5);
  body->SetMass(0);  // back to the densities: 10 + π
  EXPECT_NEAR(body->Mass(), 10 + 3.14159265f, 1e-3f);
}

}  // namespace
}  // namespace physics_test
