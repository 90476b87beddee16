#include "engine/physics/FixedJoint.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace rf {
namespace {

// Rotational inertia of a body about a world point; 0 for bodies that do not move.
float InertiaAbout(const b2Body& body, const b2Vec2& worldPoint) {
  if (body.GetType() != b2_dynamicBody) return 0;
  float mass = body.GetMass();
  b2Vec2 localCenter = body.GetLocalCenter();
  float aboutCenter = body.GetInertia() - mass * b2Dot(localCenter, localCenter);
  b2Vec2 arm = worldPoint - body.GetWorldCenter();
  return aboutCenter + mass * b2Dot(arm, arm);
}

// Angular spring constants for a weld of this frequency: the two bodies turn against each
// other about the anchor, so the spring sees their reduced inertia about it.
void Spring(const b2Body& a, const b2Body& b, const b2Vec2& anchor, float hertz, float ratio,
            float& stiffness, float& damping) {
  stiffness = damping = 0;
  if (hertz <= 0) return;  // rigid
  float ia = InertiaAbout(a, anchor);
  float ib = InertiaAbout(b, anchor);
  float inertia = ia > 0 && ib > 0 ? ia * ib / (ia + ib) : std::max(ia, ib);
  if (inertia <= 0) return;
  float omega = 2.0f * b2_pi * hertz;
  stiffness = inertia * omega * omega;
  damping = 2.0f * inertia * ratio * omega;
}

}  // namespace

b2Joint* FixedJoint::CreateNative(b2World& world, b2Body* bodyA, b2Body* bodyB, const Frame& frame) {
  b2WeldJointDef def;
  FillCommon(def, bodyA, bodyB, frame);
  Spring(*bodyA, *bodyB, bodyB->GetWorldPoint(def.localAnchorB), frequency_, dampingRatio_, def.stiffness,
         def.damping);
  return world.CreateJoint(&def);
}

void FixedJoint::PreStep() {
  auto* j = static_cast<b2WeldJoint*>(NativeJoint());
  if (!j || frequency_ <= 0) return;
  float stiffness = 0;
  float damping = 0;
  Spring(*j->GetBodyA(), *j->GetBodyB(), j->GetAnchorB(), frequency_, dampingRatio_, stiffness, damping);
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
}

void FixedJoint::SetFrequency(float hertz) {
  frequency_ = hertz;
  if (auto* j = static_cast<b2WeldJoint*>(NativeJoint()); j && hertz <= 0) {
    j->SetStiffness(0);
    j->SetDamping(0);
  }
}

void FixedJoint::SetDampingRatio(float ratio) { dampingRatio_ = ratio; }

}  // namespace rf
