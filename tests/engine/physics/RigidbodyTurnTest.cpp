// Turning a dynamic body by code while physics moves it (a fighter's motor eases its root
// upright every step), and bodies whose shapes weigh nothing.
#include <cmath>

#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using rf::Vec2;

constexpr float kStep = 0.02f;

// A 2 kg box starting at rest at height 10, with gravity left on. Tests that measure spin or pull
// alone switch gravity off first, so nothing else can change the velocities they check.
class RigidbodyTurnTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    object = Create("body", {0, 10});
    body = object->AddComponent<rf::Rigidbody>();
    object->AddComponent<rf::BoxCollider>(Vec2{1, 2});
    body->SetMass(2);
  }
  static void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) rf::PhysicsWorld::Instance().Step(kStep);
  }
  rf::Object* object = nullptr;
  rf::Rigidbody* body = nullptr;
};

TEST_F(RigidbodyTurnTest, ATurnAloneLeavesTravelAndGravityToThePhysics) {
  body->SetVelocity({5, 0});
  for (int i = 0; i < 10; ++i) {
    // The target is an absolute angle, not an increment: 3, 6 and so on up to 30 degrees, one call
    // ahead of each step.
    body->MoveRotation(3.0f * static_cast<float>(i + 1));
    Step();
  }
  EXPECT_NEAR(body->Rotation(), 30, 1e-3) << "each turn lands on its angle";
  // Ten steps of 0.02 s at 5 m/s make 1 m.
  EXPECT_NEAR(object->Position().x, 5 * 10 * kStep, 0.02f) << "it kept travelling";
  EXPECT_NEAR(body->Velocity().x, 5, 1e-3);
  // 9.81 m/s² over 0.2 s gives about -1.96 m/s; a turn that took over the body's whole motion
  // would lose this.
  EXPECT_NEAR(body->Velocity().y, -9.81f * 10 * kStep, 1e-3) << "and kept falling";
}

TEST_F(RigidbodyTurnTest, ATurnAddsNoSpinOfItsOwn) {
  rf::PhysicsWorld::Instance().SetGravity({0, 0});
  body->MoveRotation(40);
  Step();
  EXPECT_NEAR(body->Rotation(), 40, 1e-3);
  // Covering 40 degrees in one 0.02 s step amounts to 2000 degrees per second. None of that may
  // remain as velocity, or the next five steps would carry the body past 40.
  EXPECT_NEAR(body->AngularVelocity(), 0, 1e-3);
  Step(5);
  EXPECT_NEAR(body->Rotation(), 40, 1e-3) << "left alone it stays where it was turned";
}

TEST_F(RigidbodyTurnTest, ASpinGoesOnDampedWhileTheBodyIsTurnedUpright) {
  rf::PhysicsWorld::Instance().SetGravity({0, 0});
  body->SetAngularDrag(3);
  body->SetAngularVelocity(300);
  float expected = 300;
  for (int i = 0; i < 20; ++i) {
    body->MoveRotation(0);
    Step();
    // The drag rule for one step divides the spin by 1 + 0.02 * 3 = 1.06. After 20 steps 300 has
    // fallen to about 93.5, although the angle was held at 0 throughout.
    expected /= 1 + kStep * 3;
  }
  EXPECT_NEAR(body->Rotation(), 0, 1e-3);
  EXPECT_NEAR(body->AngularVelocity(), expected, 0.5f) << "as if it had spun freely";
}

TEST_F(RigidbodyTurnTest, AJointStillPullsOnATurnedBody) {
  rf::PhysicsWorld::Instance().SetGravity({0, 0});
  rf::Object* weight = Create("weight", {0, 8});
  weight->AddComponent<rf::Rigidbody>()->SetMass(20);
  weight->AddComponent<rf::BoxCollider>(Vec2{0.5f, 0.5f});
  auto* hinge = weight->AddComponent<rf::HingeJoint>();
  hinge->SetConnectedBody(body);
  hinge->SetAnchor({0, 1});
  // The body starts at rest without gravity, so any x velocity it gains must come through the
  // hinge from the 20 kg weight.
  weight->GetComponent<rf::Rigidbody>()->SetVelocity({4, 0});
  for (int i = 0; i < 5; ++i) {
    body->MoveRotation(0);
    Step();
  }
  EXPECT_GT(body->Velocity().x, 0.5f) << "dragged along by the heavy body hanging on it";
}

TEST_F(PhysicsTest, AGivenMassOnWeightlessShapesStillTurns) {
  rf::PhysicsWorld::Instance().SetGravity({0, 0});
  rf::Object* o = Create("sensorOnly");
  auto* body = o->AddComponent<rf::Rigidbody>();
  auto* circle = o->AddComponent<rf::CircleCollider>(0.3f);
  circle->SetDensity(0);
  circle->SetIsTrigger(true);
  body->SetMass(8);  // no inertia from the shapes: Box2D would refuse a zero one
  EXPECT_NEAR(body->Mass(), 8, 1e-4);
  EXPECT_GT(body->Inertia(), 0);
  // An explicit zero must not stick either: the torque below could not turn a body without
  // rotational inertia.
  body->SetInertia(0);
  EXPECT_GT(body->Inertia(), 0);
  body->AddTorque(10);
  rf::PhysicsWorld::Instance().Step(kStep);
  EXPECT_GT(body->AngularVelocity(), 0);
}

}  // namespace
}  // namespace physics_test
