#pragma once
// A hinge (Box2D revolute joint): the two bodies share the anchor point and turn freely about
// it, within limits when they are on, driven by a motor when it is on. The joint angle is this
// object's body relative to the connected one, counter-clockwise positive, 0 in the pose the
// joint was made in.
#include "engine/physics/Joint.h"

namespace rf {

class HingeJoint : public Joint {
 public:
  bool UseLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  // Degrees of joint angle; lower <= upper (swapped, with one log line, when given the other way).
  float LowerLimit() const { return lowerLimit_; }
  float UpperLimit() const { return upperLimit_; }
  void SetLimits(float lowerDegrees, float upperDegrees);

  bool UseMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  // Degrees per second of joint angle the motor drives towards.
  float MotorSpeed() const { return motorSpeed_; }
  void SetMotorSpeed(float degreesPerSecond);
  float MaxMotorTorque() const { return maxMotorTorque_; }
  void SetMaxMotorTorque(float newtonMetres);

  // Degrees, and degrees per second.
  float JointAngle() const;
  float JointSpeed() const;
  // Newton metres the motor applied in the last step.
  float MotorTorque() const;

 protected:
  b2Joint* CreateNative(b2World& world, b2Body* bodyA, b2Body* bodyB, const Frame& frame) override;

 private:
  bool useLimits_ = false;
  float lowerLimit_ = 0;
  float upperLimit_ = 0;
  bool useMotor_ = false;
  float motorSpeed_ = 0;
  float maxMotorTorque_ = 10000;
};

}  // namespace rf
