// Rigidbody settings and the ways code moves a body.
#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using rf::Vec2;

// A 2 kg box, no gravity, stepped directly by the world (0.02 s steps).
class RigidbodyMotionTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    rf::PhysicsWorld::Instance().SetGravity({0, 0});
    object = Create("box", {0, 0});
    body = object->AddComponent<rf::Rigidbody>();
    object->AddComponent<rf::BoxCollider>();
    body->SetMass(2);
  }
  static void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) rf::PhysicsWorld::Instance().Step(0.02f);
  }
  rf::Object* object = nullptr;
  rf::Rigidbody* body = nullptr;
};

TEST_F(RigidbodyMotionTest, ForcesActForOneStepAndImpulsesAtOnce) {
  body->AddImpulse({10, 0});  // 10 N s on 2 kg
  EXPECT_FLOAT_EQ(body->Velocity().x, 5);
  body->AddForce({0, 100});  // 100 N for 0.02 s on 2 kg: 1 m/s
  Step();
  EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-5f);
  Step();  // cleared after the step
  EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-5f);
  EXPECT_NEAR(object->Position().x, 0.2f, 1e-5f);

  // Off-centre: a push at the top edge also turns the box (clockwise for a push to +x).
  body->AddImpulseAtPosition({0.5f, 0}, object->TransformPoint({0, 0.5f}));
  EXPECT_LT(body->AngularVelocity(), 0.0f);
  body->SetAngularVelocity(0);
  body->AddTorque(1);
  Step();
  EXPECT_GT(body->AngularVelocity(), 0.0f);
}

TEST_F(RigidbodyMotionTest, AngularVelocityIsInDegreesPerSecond) {
  body->SetAngularVelocity(90);
  Step(50);
  EXPECT_NEAR(object->Rotation(), 90.0f, 0.01f);
  EXPECT_NEAR(body->AngularVelocity(), 90.0f, 1e-3f);
}

TEST_F(RigidbodyMotionTest, DragAndGravityScale) {
  rf::PhysicsWorld::Instance().SetGravity({0, -10});
  body->SetGravityScale(0);
  Step(10);
  EXPECT_EQ(body->Velocity().y, 0.0f);
  body->SetGravityScale(2);
  Step(10);  // 0.2 s at 20 m/s²
  EXPECT_NEAR(body->Velocity().y, -4.0f, 1e-4f);
  body->SetGravityScale(0);
  body->SetLinearDrag(5);
  Step(10);
  EXPECT_GT(body->Velocity().y, -4.0f * 0.5f);
  EXPECT_LT(body->Velocity().y, 0.0f);
}

TEST_F(RigidbodyMotionTest, CentreOfMassOverrideMovesWhereForcesTurnTheBody) {
  body->SetCenterOfMass({0.5f, 0});
  EXPECT_NEAR(body->WorldCenterOfMass().x, 0.5f, 1e-6f);
  EXPECT_NEAR(body->CenterOfMass().x, 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(body->Mass(), 2);
  // A push through the body origin is off the centre of mass now: it turns the body.
  body->AddImpulseAtPosition({0, 1}, object->Position());
  EXPECT_LT(body->AngularVelocity(), 0.0f);
  body->SetInertia(0.4f);
  EXPECT_NEAR(body->Inertia(), 0.4f, 1e-5f);
  body->ResetCenterOfMass();
  EXPECT_NEAR(body->WorldCenterOfMass().x, 0.0f, 1e-6f);
  EXPECT_NEAR(body->Inertia(), 0.4f, 1e-5f);
}

TEST_F(RigidbodyMotionTest, KinematicMovePositionLandsOnTheTargetAndKeepsItsVelocity) {
  body->SetBodyType(rf::RigidbodyType::Kinematic);
  body->SetCenterOfMass({0.3f, 0.2f});  // ignored by kinematic bodies, harmless
  body->SetVelocity({0.5f, 0});
  body->MovePosition({1, 1.5f});  // under the 2 m a body may move in one step
  body->MoveRotation(30);
  Step();
  EXPECT_NEAR(object->Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(object->Position().y, 1.5f, 1e-4f);
  EXPECT_NEAR(object->Rotation(), 30.0f, 1e-3f);
  EXPECT_NEAR(body->Velocity().x, 0.5f, 1e-6f);
  EXPECT_NEAR(body->AngularVelocity(), 0.0f, 1e-6f);

  // A dynamic body with its centre of mass off the origin still lands its origin there.
  body->SetBodyType(rf::RigidbodyType::Dynamic);
  body->SetVelocity({});
  body->MoveRotation(-30);
  body->MovePosition({0, 0.5f});
  Step();
  EXPECT_NEAR(object->Position().x, 0.0f, 1e-3f);
  EXPECT_NEAR(object->Position().y, 0.5f, 1e-3f);
  EXPECT_NEAR(object->Rotation(), -30.0f, 1e-2f);
}

TEST_F(PhysicsTest, KinematicBodyPushesDynamicOnesAndIgnoresGravity) {
  Ground();
  rf::Object* box = DynamicBox("box", {0, 1});
  rf::Object* pusher = Create("pusher", {-2, 1});
  auto* pusherBody = pusher->AddComponent<rf::Rigidbody>(rf::RigidbodyType::Kinematic);
  pusher->AddComponent<rf::BoxCollider>();
  pusherBody->SetVelocity({2, 0});
  RunSeconds(1.5);
  EXPECT_NEAR(pusher->Position().y, 1.0f, 1e-5f);
  EXPECT_NEAR(pusher->Position().x, 1.0f, 0.05f);
  EXPECT_GT(box->Position().x, pusher->Position().x + 0.9f);
}

TEST_F(PhysicsTest, SettingsGivenBeforeTheBodyExistsApplyWhenItIsMade) {
  rf::Object* o = rf::SceneManager::Persistent().CreateObject("pending");
  o->SetActive(false);
  auto* body = o->AddComponent<rf::Rigidbody>();
  o->AddComponent<rf::BoxCollider>();
  body->SetMass(3);
  body->SetVelocity({1, 0});
  body->SetGravityScale(0);
  EXPECT_EQ(body->NativeBody(), nullptr);
  o->SetActive(true);
  ASSERT_NE(body->NativeBody(), nullptr);
  EXPECT_FLOAT_EQ(body->Mass(), 3);
  RunSeconds(1);
  EXPECT_NEAR(o->Position().x, 1.0f, 0.02f);
  EXPECT_NEAR(o->Position().y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
