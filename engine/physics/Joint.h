#pragma once
// The base of the joints: it ties the Rigidbody on this object to a connected Rigidbody (or,
// with none, to a fixed point in the world). The joint is made when the component wakes, from
// the objects' poses at that time, which it keeps: disabling the component removes the joint,
// enabling it again joins the bodies in that same relative pose.
// Break force (emulated): after each step a joint whose reaction force (N) exceeds BreakForce,
// or whose reaction torque (N m) exceeds BreakTorque, is destroyed and every component of this
// object gets OnJointBreak(the limit that was exceeded). A broken joint stays broken.
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Joint;
class b2Body;
class b2World;

namespace rf {

class Rigidbody;

class Joint : public Component {
 public:
  static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

  // Joints do their work in the physics step: the frame loop passes them by.
  Joint() { SetFrameCallsNeeded(false); }
  ~Joint() override;

  // Null: pinned to the world at the anchor.
  Rigidbody* ConnectedBody() const { return connected_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  // The joint point in this object's local space.
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 local);
  // By default the connected anchor is wherever the anchor is when the joint is made; set it to
  // join at a chosen point of the connected object instead (its local space).
  bool AutoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);
  Vec2 ConnectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 localInConnected);
  // Whether the two joined bodies still collide with each other (off by default).
  bool EnableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);

  float BreakForce() const { return breakForce_; }
  void SetBreakForce(float newtons);
  float BreakTorque() const { return breakTorque_; }
  void SetBreakTorque(float newtonMetres);
  bool IsBroken() const { return broken_; }

  // What the joint carried in the last step (zero without a joint).
  Vec2 ReactionForce() const;
  float ReactionTorque() const;

  // For engine/physics only. Null while disabled, broken or before the bodies exist.
  b2Joint* NativeJoint() const { return joint_; }

 protected:
  // The joint frame, fixed when the joint is first made: anchors in each body's frame (A is the
  // connected body or the world, B this object's body) and B's angle minus A's, radians.
  struct Frame {
    Vec2 localAnchorA;
    Vec2 localAnchorB;
    float referenceAngle = 0;
  };
  virtual b2Joint* CreateNative(b2World& world, b2Body* bodyA, b2Body* bodyB, const Frame& frame) = 0;
  // What every Box2D joint definition takes from the kept frame: the bodies, the anchors, the
  // reference angle and whether the two bodies still collide.
  template <class Def>
  void FillCommon(Def& def, b2Body* bodyA, b2Body* bodyB, const Frame& frame) const {
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA.Set(frame.localAnchorA.x, frame.localAnchorA.y);
    def.localAnchorB.Set(frame.localAnchorB.x, frame.localAnchorB.y);
    def.referenceAngle = frame.referenceAngle;
    def.collideConnected = EnableCollision();
  }
  // Before every step (settings that depend on the bodies' current mass).
  virtual void PreStep() {}
  // Makes the joint again with the kept frame (settings that Box2D cannot change in place).
  void Recreate();
  // Degrees of B relative to A, from the objects when there is no joint.
  float RelativeAngleNow() const;
  const Frame& KeptFrame() const { return frame_; }
  bool HasFrame() const { return hasFrame_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  void EnsureJoint();
  void DestroyNative();
  void CaptureFrame(Rigidbody* own, Rigidbody* connected);

  Ref<Rigidbody> connected_;
  bool hasConnected_ = false;  // a body was given: a destroyed one is not replaced by the world
  Vec2 anchor_;
  bool autoConnectedAnchor_ = true;
  Vec2 connectedAnchor_;
  bool enableCollision_ = false;
  float breakForce_ = kUnbreakable;
  float breakTorque_ = kUnbreakable;
  bool broken_ = false;
  bool warnedNoBody_ = false;

  Frame frame_;
  bool hasFrame_ = false;
  b2Joint* joint_ = nullptr;
};

}  // namespace rf
