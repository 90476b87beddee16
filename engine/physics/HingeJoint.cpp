/*
 * Limits and motor settings live here in degrees and become radians on the way into Box2D. A
 * setter stores its value first and forwards it to the live joint if there is one; otherwise
 * CreateNative reads the stored fields when the base class next makes the joint. Box2D can change
 * these settings in place, so none of the setters needs Recreate.
 */
#include "engine/physics/HingeJoint.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace rf {

b2Joint* HingeJoint::CreateNative(b2World& world, b2Body* bodyA, b2Body* bodyB, const Frame& frame) {
  b2RevoluteJointDef def;
  FillCommon(def, bodyA, bodyB, frame);
  def.enableLimit = useLimits_;
  def.lowerAngle = lowerLimit_ * kDegToRad;
  def.upperAngle = upperLimit_ * kDegToRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motorSpeed_ * kDegToRad;
  def.maxMotorTorque = maxMotorTorque_;
  return world.CreateJoint(&def);
}

void HingeJoint::SetUseLimits(bool use) {
  useLimits_ = use;
  // The downcast holds because CreateNative, the one source of this class's native joint, makes a
  // revolute joint.
  if (auto* j = static_cast<b2RevoluteJoint*>(NativeJoint())) j->EnableLimit(use);
}

void HingeJoint::SetLimits(float lowerDegrees, float upperDegrees) {
  // Box2D asserts that lower <= upper, so the pair is ordered before it is stored or forwarded:
  // (30, -10) is kept as -10 and 30.
  if (lowerDegrees > upperDegrees) {
    Log::Warning("HingeJoint on \"" + (Owner() ? Owner()->Name() : std::string("?")) + "\": lower limit " +
                 std::to_string(lowerDegrees) + " above upper limit " + std::to_string(upperDegrees) +
                 "; swapped");
    std::swap(lowerDegrees, upperDegrees);
  }
  lowerLimit_ = lowerDegrees;
  upperLimit_ = upperDegrees;
  if (auto* j = static_cast<b2RevoluteJoint*>(NativeJoint())) {
    j->SetLimits(lowerDegrees * kDegToRad, upperDegrees * kDegToRad);
  }
}

void HingeJoint::SetUseMotor(bool use) {
  useMotor_ = use;
  if (auto* j = static_cast<b2RevoluteJoint*>(NativeJoint())) j->EnableMotor(use);
}

void HingeJoint::SetMotorSpeed(float degreesPerSecond) {
  motorSpeed_ = degreesPerSecond;
  if (auto* j = static_cast<b2RevoluteJoint*>(NativeJoint())) j->SetMotorSpeed(degreesPerSecond * kDegToRad);
}

void HingeJoint::SetMaxMotorTorque(float newtonMetres) {
  maxMotorTorque_ = newtonMetres;
  if (auto* j = static_cast<b2RevoluteJoint*>(NativeJoint())) j->SetMaxMotorTorque(newtonMetres);
}

// Both branches measure from the pose in the kept frame. With this object at 55 degrees, the
// connected one at 10 and a reference of 30, the fallback gives 55 - 10 - 30 = 15. Before a frame
// has been captured there is no zero pose to measure from, so the result is 0.
float HingeJoint::JointAngle() const {
  if (auto* j = static_cast<b2RevoluteJoint*>(NativeJoint())) return j->GetJointAngle() * kRadToDeg;
  // No joint (not woken yet, disabled or broken): the same measure from the objects.
  return HasFrame() ? RelativeAngleNow() - KeptFrame().referenceAngle * kRadToDeg : 0.0f;
}

float HingeJoint::JointSpeed() const {
  if (auto* j = static_cast<b2RevoluteJoint*>(NativeJoint())) return j->GetJointSpeed() * kRadToDeg;
  return 0;
}

float HingeJoint::MotorTorque() const {
  auto* j = static_cast<b2RevoluteJoint*>(NativeJoint());
  PhysicsWorld* world = PhysicsWorld::Existing();
  if (!j || !world) return 0;
  // Box2D stores an impulse and needs the inverse step to make it a torque: a step of 0.02 s
  // passes 50.
  return j->GetMotorTorque(1.0f / world->LastStepSeconds());
}

}  // namespace rf
