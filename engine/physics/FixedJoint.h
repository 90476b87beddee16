#pragma once
// A weld (Box2D weld joint): the two bodies keep the relative pose they had when the joint was
// made. Frequency 0 is rigid; above 0 the angle is a spring of that frequency (Hz) and damping
// ratio. The spring's stiffness is computed before every step from the bodies' inertia about the
// anchor (Box2D's own helper uses the inertia about the body origins, which makes a light held
// body far softer than the frequency says).
#include "engine/physics/Joint.h"

namespace rf {

class FixedJoint : public Joint {
 public:
  float Frequency() const { return frequency_; }
  void SetFrequency(float hertz);
  float DampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float ratio);

 protected:
  b2Joint* CreateNative(b2World& world, b2Body* bodyA, b2Body* bodyB, const Frame& frame) override;
  void PreStep() override;

 private:
  float frequency_ = 0;
  float dampingRatio_ = 0;
};

}  // namespace rf
