/*
 * Ties one Box2D joint to the component's life: the lifecycle calls and the setters that need a
 * new joint all end in EnsureJoint or DestroyNative. EnsureJoint captures the frame once and
 * reuses it for later joints, while setters that change an anchor or the partner drop it first.
 * PhysicsWorld also clears joint_ when the joint breaks or goes with a destroyed body, so a
 * non-null pointer means a joint that is in the world.
 */
#include "engine/physics/Joint.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace rf {
namespace {

Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

// A world point in the frame of a body object (origin and rotation; bodies have no scale).
Vec2 InBodyFrame(const Object& bodyObject, Vec2 world) {
  // Example: for a body at (2, 1) turned 90 degrees, the world point (2, 3) is (0, 2) away and
  // becomes (2, 0) in its frame.
  return Rotate(world - bodyObject.Position(), -bodyObject.Rotation());
}

}  // namespace

Joint::~Joint() { DestroyNative(); }

// EnsureJoint returns at once when a joint exists, so Awake and OnEnable may both call it without
// making two.
void Joint::Awake() { EnsureJoint(); }
void Joint::OnEnable() { EnsureJoint(); }
void Joint::OnDisable() { DestroyNative(); }
void Joint::OnDestroy() { DestroyNative(); }

void Joint::SetConnectedBody(Rigidbody* body) {
  connected_ = body;
  hasConnected_ = body != nullptr;
  // With the old frame kept, the new partner would be joined by anchors and an angle measured
  // against the previous one.
  hasFrame_ = false;
  Recreate();
}

void Joint::SetAnchor(Vec2 local) {
  anchor_ = local;
  hasFrame_ = false;
  Recreate();
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConnectedAnchor_ = automatic;
  hasFrame_ = false;
  Recreate();
}

void Joint::SetConnectedAnchor(Vec2 localInConnected) {
  connectedAnchor_ = localInConnected;
  autoConnectedAnchor_ = false;
  hasFrame_ = false;
  Recreate();
}

// Box2D reads this flag only when a joint is made, hence the new joint. The frame stays, so any
// drift between the bodies does not become the new rest pose.
void Joint::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  Recreate();
}

// PhysicsWorld::Step compares these limits itself after the native step, so the joint need not be
// made again.
void Joint::SetBreakForce(float newtons) { breakForce_ = newtons; }
void Joint::SetBreakTorque(float newtonMetres) { breakTorque_ = newtonMetres; }

Vec2 Joint::ReactionForce() const {
  PhysicsWorld* world = PhysicsWorld::Existing();
  if (!joint_ || !world) return {};
  return ToVec(joint_->GetReactionForce(1.0f / world->LastStepSeconds()));
}

float Joint::ReactionTorque() const {
  PhysicsWorld* world = PhysicsWorld::Existing();
  if (!joint_ || !world) return 0;
  return joint_->GetReactionTorque(1.0f / world->LastStepSeconds());
}

void Joint::CaptureFrame(Rigidbody* own, Rigidbody* connected) {
  const Object& ownObject = *own->Owner();
  Vec2 worldAnchor = ownObject.TransformPoint(anchor_);
  frame_.localAnchorB = InBodyFrame(ownObject, worldAnchor);
  if (connected) {
    const Object& other = *connected->Owner();
    Vec2 connectedWorld = autoConnectedAnchor_ ? worldAnchor : other.TransformPoint(connectedAnchor_);
    frame_.localAnchorA = InBodyFrame(other, connectedWorld);
    // Example: 50 degrees here and 20 on the other object give 30 degrees, stored as about 0.524
    // radians.
    frame_.referenceAngle = (ownObject.Rotation() - other.Rotation()) * kDegToRad;
  } else {
    // The world's ground body sits at the origin, unturned.
    frame_.localAnchorA = autoConnectedAnchor_ ? worldAnchor : connectedAnchor_;
    frame_.referenceAngle = ownObject.Rotation() * kDegToRad;
  }
  hasFrame_ = true;
}

void Joint::EnsureJoint() {
  if (joint_ || broken_ || !Owner() || !IsActiveAndEnabled()) return;
  Rigidbody* own = Owner()->GetComponent<Rigidbody>();
  if (!own) {
    if (!warnedNoBody_) {
      Log::Error("Joint on \"" + Owner()->Name() + "\" needs a Rigidbody on the same object");
      warnedNoBody_ = true;
    }
    return;
  }
  Rigidbody* connected = connected_.Get();
  if (hasConnected_ && !connected) return;  // the connected body is gone: no joint
  // The bodies are ensured before NativeBody is read, so the joint does not depend on which
  // component woke first.
  own->EnsureBody();
  if (connected) connected->EnsureBody();
  PhysicsWorld& world = PhysicsWorld::Instance();
  b2Body* bodyB = own->NativeBody();
  b2Body* bodyA = connected ? connected->NativeBody() : world.GroundBody();
  // Box2D asserts that a joint has two different bodies.
  if (!bodyA || !bodyB || bodyA == bodyB) return;
  if (!hasFrame_) CaptureFrame(own, connected);
  joint_ = CreateNative(*world.NativeWorld(), bodyA, bodyB, frame_);
  // PhysicsWorld finds the component through this pointer; without it the joint would get no
  // PreStep and no break check, and joint_ would not be cleared when Box2D removes the joint.
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint::DestroyNative() {
  if (!joint_) return;
  // Existing does not create a world, so a late teardown cannot bring one back.
  if (PhysicsWorld* world = PhysicsWorld::Existing()) world->NativeWorld()->DestroyJoint(joint_);
  joint_ = nullptr;
}

// Without a joint this still tries to make one, since the new setting may have made it possible,
// such as a new partner after the old one was destroyed.
void Joint::Recreate() {
  if (!joint_) {
    EnsureJoint();
    return;
  }
  DestroyNative();
  EnsureJoint();
}

// The difference is not wrapped: body angles of 370 and 5 degrees give 365.
float Joint::RelativeAngleNow() const {
  if (joint_) return (joint_->GetBodyB()->GetAngle() - joint_->GetBodyA()->GetAngle()) * kRadToDeg;
  Rigidbody* connected = connected_.Get();
  float own = Owner() ? Owner()->Rotation() : 0.0f;
  return own - (connected ? connected->Owner()->Rotation() : 0.0f);
}

}  // namespace rf
