// Hinge and fixed joints: break forces, limits, motor, frames, and the weld spring.
#include <cmath>
#include <ostream>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using rf::Vec2;

// The rod's joint is held through the base type, so both kinds run through the same checks.
enum class Kind { Hinge, Fixed };

struct BreakCase {
  const char* name;
  // True where the rod's weight of 9.81 N exceeds breakForce: limits of 0 and 1 give way, 20 and
  // 1000 hold.
  Kind kind;
  float breakForce;
  bool breaks;
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class JointBreakTest : public PhysicsTest, public testing::WithParamInterface<BreakCase> {};

// A 1 kg rod hangs from a world pin at its top: the joint carries its weight, 9.81 N.
TEST_P(JointBreakTest, AJointCarryingMoreThanItsBreakForceBreaksOnceAndTellsItsObject) {
  const BreakCase& c = GetParam();
  rf::Object* rod = Create("rod", {0, 0});
  // The mass is set outright because the 0.2 by 1 box would weigh only 0.2 kg at density 1, and
  // the expected reaction of 9.81 N needs 1 kg. An explicit mass is kept when the collider is
  // added next.
  rod->AddComponent<rf::Rigidbody>()->SetMass(1);
  rod->AddComponent<rf::BoxCollider>(Vec2{0.2f, 1});
  auto* probe = rod->AddComponent<ContactProbe>();
  rf::Joint* joint = nullptr;
  if (c.kind == Kind::Hinge) {
    joint = rod->AddComponent<rf::HingeJoint>();
  } else {
    joint = rod->AddComponent<rf::FixedJoint>();
  }
  // The rod is 1 m tall and centred on the origin, so this local point is its top end. The rod
  // starts in its hanging position and does not swing, which leaves the joint a steady load.
  joint->SetAnchor({0, 0.5f});
  joint->SetBreakForce(c.breakForce);

  RunSeconds(1);
  if (c.breaks) {
    ASSERT_EQ(probe->breaks.size(), 1u);
    // The callback passes on the limit that was set, not the force measured at the break, so exact
    // equality holds.
    EXPECT_EQ(probe->breaks[0], c.breakForce);
    EXPECT_TRUE(joint->IsBroken());
    EXPECT_EQ(joint->NativeJoint(), nullptr);
    EXPECT_EQ(rf::PhysicsWorld::Instance().JointCount(), 0);
    // One second of free fall is about 4.9 m, so -3 leaves room for the frames that pass before
    // the break.
    EXPECT_LT(rod->Position().y, -3.0f);  // fell free
    // Re-enabling does not mend it.
    joint->SetEnabled(false);
    joint->SetEnabled(true);
    EXPECT_EQ(joint->NativeJoint(), nullptr);
    // Gives a joint that had wrongly come back time to break again, which would add a second entry
    // to the probe.
    RunSeconds(0.5);
    EXPECT_EQ(probe->breaks.size(), 1u);
  } else {
    EXPECT_TRUE(probe->breaks.empty());
    EXPECT_FALSE(joint->IsBroken());
    EXPECT_NEAR(rod->Position().y, 0.0f, 0.02f);
    EXPECT_NEAR(joint->ReactionForce().Length(), 9.81f, 0.1f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JointBreakTest,
    testing::Values(BreakCase{"HingeLowLimit", Kind::Hinge, 1.0f, true},
                    BreakCase{"HingeZeroBreaksUnderAnyLoad", Kind::Hinge, 0.0f, true},
                    BreakCase{"HingeAboveTheLoadHolds", Kind::Hinge, 20.0f, false},
                    BreakCase{"HingeUnbreakable", Kind::Hinge, rf::Joint::kUnbreakable, false},
                    BreakCase{"FixedLowLimit", Kind::Fixed, 1.0f, true},
                    BreakCase{"FixedAboveTheLoadHolds", Kind::Fixed, 1000.0f, false}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

struct LimitCase {
  const char* name;
  float startRotation;
  bool useLimits;
  // In degrees from the starting pose, not from the world's axes. A free bar ends up pointing
  // straight down at a world rotation of -90, so a start at 20 gives -90 - 20 = -110.
  float expectedAngle;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class HingeLimitTest : public PhysicsTest, public testing::WithParamInterface<LimitCase> {};

// A 1 m bar pinned to the world at its left end swings down under gravity (clockwise:
// negative joint angle), stopped by the lower limit when limits are on.
TEST_P(HingeLimitTest, LimitsHoldTheJointAngleMeasuredFromThePoseItWasMadeIn) {
  const LimitCase& c = GetParam();
  // The centre lies half a bar length from the pin, along the starting direction, so the left end
  // is at the world origin for any start. At 20 degrees the centre is about (0.47, 0.17).
  rf::Object* bar = Create("bar", rf::Rotate({0.5f, 0}, c.startRotation));
  bar->SetRotation(c.startRotation);
  auto* body = bar->AddComponent<rf::Rigidbody>();
  // Drag on both: the swing is mostly the centre's motion about the pin.
  body->SetLinearDrag(3);
  body->SetAngularDrag(3);
  bar->AddComponent<rf::BoxCollider>(Vec2{1, 0.1f});
  auto* hinge = bar->AddComponent<rf::HingeJoint>();
  hinge->SetAnchor({-0.5f, 0});
  // Only the lower limit comes into play, since gravity turns the bar clockwise, away from the
  // upper one.
  hinge->SetLimits(-30, 10);
  hinge->SetUseLimits(c.useLimits);
  // Reads zero before the first step even when the bar starts at 20 degrees, as the starting pose
  // is the reference.
  EXPECT_NEAR(hinge->JointAngle(), 0.0f, 1e-4f);

  RunSeconds(6);
  EXPECT_NEAR(hinge->JointAngle(), c.expectedAngle, 2.0f);
  // Ties the relative angle to the world rotation: a limited bar started at 20 ends near 20 - 30 =
  // -10.
  EXPECT_NEAR(bar->Rotation(), c.startRotation + hinge->JointAngle(), 0.5f);
  // The pinned end stays at the world origin.
  Vec2 end = bar->TransformPoint({-0.5f, 0});
  EXPECT_NEAR(end.x, 0.0f, 0.01f);
  EXPECT_NEAR(end.y, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HingeLimitTest,
    testing::Values(LimitCase{"Limited", 0, true, -30}, LimitCase{"LimitedFromATurnedStart", 20, true, -30},
                    LimitCase{"Free", 0, false, -90}, LimitCase{"FreeFromATurnedStart", 20, false, -110}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, HingeMotorDrivesTheJointCounterClockwiseForPositiveSpeed) {
  // Without gravity the motor alone turns the bar, so its sign and speed can be read directly.
  rf::PhysicsWorld::Instance().SetGravity({0, 0});
  rf::Object* bar = Create("bar", {0.5f, 0});
  bar->AddComponent<rf::Rigidbody>();
  bar->AddComponent<rf::BoxCollider>(Vec2{1, 0.1f});
  auto* hinge = bar->AddComponent<rf::HingeJoint>();
  hinge->SetAnchor({-0.5f, 0});
  // Far more torque than this light bar needs, so it reaches the target speed almost at once and
  // turns about 90 degrees in the first second.
  hinge->SetMaxMotorTorque(1000);
  hinge->SetMotorSpeed(90);
  hinge->SetUseMotor(true);

  RunSeconds(1);
  EXPECT_NEAR(hinge->JointSpeed(), 90.0f, 0.5f);
  EXPECT_NEAR(hinge->JointAngle(), 90.0f, 3.0f);
  EXPECT_NEAR(bar->Rotation(), hinge->JointAngle(), 0.5f);

  hinge->SetMotorSpeed(-45);
  RunSeconds(0.5);
  EXPECT_NEAR(hinge->JointSpeed(), -45.0f, 0.5f);

  // Against a limit the motor stops there.
  hinge->SetLimits(-20, 20);
  // After half a second at -45 the bar is near 90 - 22.5 = 67.5 degrees, so the limits come on
  // with the angle already outside them. The bar must come back into the range and then be held at
  // the lower end, -20, with the motor still pushing.
  hinge->SetUseLimits(true);
  RunSeconds(2);
  EXPECT_NEAR(hinge->JointAngle(), -20.0f, 1.0f);
}

TEST_F(PhysicsTest, HingeBetweenTwoBodiesKeepsBothAnchorsTogether) {
  Ground({0, -3});
  rf::Object* upper = DynamicBox("upper", {0, 2});
  rf::Object* lower = DynamicBox("lower", {0.4f, 0.5f}, {0.3f, 1});
  auto* hinge = lower->AddComponent<rf::HingeJoint>();
  hinge->SetConnectedBody(upper->GetComponent<rf::Rigidbody>());
  // In the world this is (0.4, 1.1), in the gap between the two boxes, so the anchor lies outside
  // both shapes.
  hinge->SetAnchor({0, 0.6f});
  // Taken before any step, while the anchors coincide by construction. It works out as (0.4, -0.9)
  // in the upper box, and comparing against it later shows any drift.
  Vec2 anchorInUpper = upper->InverseTransformPoint(lower->TransformPoint({0, 0.6f}));
  // The spin makes the pair tumble and land, so the anchors are tested under changing loads.
  upper->GetComponent<rf::Rigidbody>()->SetAngularVelocity(200);

  RunSeconds(3);
  Vec2 a = upper->TransformPoint(anchorInUpper);
  Vec2 b = lower->TransformPoint({0, 0.6f});
  EXPECT_LT(rf::Vec2::Distance(a, b), 0.01f);
  // The joint angle is the lower body relative to the upper one.
  EXPECT_NEAR(hinge->JointAngle(), lower->Rotation() - upper->Rotation(), 0.05f);
}

TEST_F(PhysicsTest, DisablingAJointRemovesItAndEnablingKeepsItsFrame) {
  rf::PhysicsWorld::Instance().SetGravity({0, 0});
  rf::Object* bar = Create("bar", {0.5f, 0});
  // The joint is made at 15 degrees, so that pose is its zero. A start at 0 could not tell a joint
  // angle from a plain world rotation.
  bar->SetRotation(15);
  bar->AddComponent<rf::Rigidbody>();
  bar->AddComponent<rf::BoxCollider>(Vec2{1, 0.1f});
  auto* hinge = bar->AddComponent<rf::HingeJoint>();
  hinge->SetAnchor({-0.5f, 0});
  hinge->SetEnabled(false);
  EXPECT_EQ(rf::PhysicsWorld::Instance().JointCount(), 0);
  // Turned by code about the pinned end while the joint is off.
  rf::Vec2 pin = bar->TransformPoint({-0.5f, 0});
  // The pin's position was read before this turn. The centre is then placed so that the same end
  // lands on it again, and the joint has no gap to pull shut when it returns.
  bar->SetRotation(40);
  bar->SetPosition(pin - rf::Rotate({-0.5f, 0}, 40));
  // The angle can be read while the joint is off: 40 - 15 = 25 degrees.
  EXPECT_NEAR(hinge->JointAngle(), 25.0f, 0.01f);
  hinge->SetEnabled(true);
  EXPECT_EQ(rf::PhysicsWorld::Instance().JointCount(), 1);
  RunFrames(3);
  // A joint that took a new frame on being enabled would read 0 here.
  EXPECT_NEAR(hinge->JointAngle(), 25.0f, 0.01f);
}

struct WeldCase {
  const char* name;
  // In hertz; 0 makes the weld rigid. Sag falls with the square of it, so going from 2 to 4 Hz
  // quarters 5.3 to about 1.33 degrees.
  float frequency;
  float expectedSag;  // degrees
  float tolerance;
};

void PrintTo(const WeldCase& c, std::ostream* os) { *os << c.name; }

class WeldSpringTest : public PhysicsTest, public testing::WithParamInterface<WeldCase> {};

// A 1 kg, 1 m bar welded to the world at its left end sags under gravity by
// m g (L/2) / (I ω²), with I = m L² / 3 about the weld: 5.3° at 2 Hz, nothing when rigid.
TEST_P(WeldSpringTest, WeldSagMatchesTheSpringOfItsFrequency) {
  const WeldCase& c = GetParam();
  rf::Object* bar = Create("bar", {0.5f, 0});
  bar->AddComponent<rf::Rigidbody>()->SetMass(1);
  bar->AddComponent<rf::BoxCollider>(Vec2{1, 0.1f});
  auto* weld = bar->AddComponent<rf::FixedJoint>();
  weld->SetAnchor({-0.5f, 0});
  weld->SetFrequency(c.frequency);
  // Critical damping lets the bar settle without swinging, so its rotation after four seconds is
  // the resting sag.
  weld->SetDampingRatio(1);

  RunSeconds(4);
  // Gravity turns the bar clockwise, which is a negative rotation, so the sign is flipped to
  // compare with a positive sag.
  EXPECT_NEAR(-bar->Rotation(), c.expectedSag, c.tolerance);
  Vec2 end = bar->TransformPoint({-0.5f, 0});
  EXPECT_LT(end.Length(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeldSpringTest,
                         testing::Values(WeldCase{"Rigid", 0, 0, 0.5f}, WeldCase{"TwoHertz", 2, 5.3f, 1.0f},
                                         WeldCase{"FourHertz", 4, 1.33f, 0.4f}),
                         [](const testing::TestParamInfo<WeldCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PhysicsTest, JointWithoutRigidbodyLogsOnceAndMakesNothing) {
  rf::LogCapture log;
  rf::Object* o = Create("lonely");
  auto* hinge = o->AddComponent<rf::HingeJoint>();
  // A changed anchor and the frames after it are further occasions to complain, yet the count
  // below must stay at one.
  hinge->SetAnchor({1, 0});
  RunFrames(3);
  EXPECT_EQ(log.Count("needs a Rigidbody"), 1);
  EXPECT_TRUE(log.Contains("lonely"));
  EXPECT_EQ(hinge->NativeJoint(), nullptr);
}

}  // namespace
}  // namespace physics_test
