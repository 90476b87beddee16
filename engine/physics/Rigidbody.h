#pragma once
// A rigid body on an object. The body is made from the object's world pose when the component
// wakes (or earlier, when a collider or joint needs it), follows the object's activity
// (inactive object: body disabled) and goes with the component. After every step the object's
// world position and rotation are the body's; moving the object by code puts the body there
// before the next step.
// Colliders on this object and on descendants without a nearer Rigidbody are this body's shape.
// Units: kg, m, s, N; angles in degrees, angular speeds in degrees per second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyLink.h"

class b2Body;

namespace rf {

enum class RigidbodyType { Dynamic, Kinematic, Static };

class Rigidbody : public Component {
 public:
  // Bodies do their work in the physics step: the frame loop passes them by.
  Rigidbody() { SetFrameCallsNeeded(false); }
  explicit Rigidbody(RigidbodyType type) : type_(type) { SetFrameCallsNeeded(false); }
  ~Rigidbody() override;

  RigidbodyType BodyType() const { return type_; }
  void SetBodyType(RigidbodyType type);

  // With a mass set the body weighs exactly that whatever its colliders (their inertia is
  // scaled to match); 0 or less goes back to the colliders' densities.
  float Mass() const;
  void SetMass(float kilograms);
  // Rotational inertia about the centre of mass, kg m². Setting it overrides the colliders';
  // a negative value goes back to them.
  float Inertia() const;
  void SetInertia(float kilogramMetresSquared);
  // Centre of mass in the object's local space (the object's scale applies).
  Vec2 CenterOfMass() const;
  void SetCenterOfMass(Vec2 local);
  void ResetCenterOfMass();
  Vec2 WorldCenterOfMass() const;

  float LinearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Continuous collision against other dynamic bodies too (always on against static ones).
  bool IsBullet() const { return bullet_; }
  void SetBullet(bool bullet);
  bool FixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);
  // Box2D group index of every collider on the body: colliders of two bodies with the same
  // negative group never touch, with the same positive group always touch; 0 leaves it to the
  // layers. Range -32768..32767.
  int CollisionGroup() const { return collisionGroup_; }
  void SetCollisionGroup(int group);

  // The body's pose (equal to the object's after a step).
  Vec2 Position() const;
  float Rotation() const;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 metresPerSecond);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 PointVelocity(Vec2 worldPoint) const;

  // Forces act during the next step, then are cleared; impulses change the velocity at once.
  void AddForce(Vec2 newtons);
  void AddForceAtPosition(Vec2 newtons, Vec2 worldPoint);
  void AddTorque(float newtonMetres);
  void AddImpulse(Vec2 newtonSeconds);
  void AddImpulseAtPosition(Vec2 newtonSeconds, Vec2 worldPoint);
  void AddAngularImpulse(float newtonMetreSeconds);

  // Moves the body to this pose during the next step, sweeping (it pushes what is in the way)
  // instead of teleporting; the velocity it had is kept afterwards. A body moves at most 2 m
  // per step. The last call before a step wins. On a dynamic body a turn without a position
  // target is a correction on top of the physics: its travel stays with its velocity (gravity,
  // drag, contacts and joints act as usual) and the spin it had goes on, damped; the turn adds
  // no spin of its own. A position target without a turn leaves its spin alone.
  void MovePosition(Vec2 world);
  void MoveRotation(float worldDegrees);

  bool IsAwake() const;
  void WakeUp();
  void Sleep();

  // Makes the body now if it does not exist yet (colliders and joints call this).
  void EnsureBody();
  // For engine/physics only. Null before the body exists and after it is gone.
  b2Body* NativeBody() const { return body_; }
  // Re-applies the explicit mass settings after the shapes changed (colliders call this).
  void ApplyMass();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  void DestroyBody();
  void AdoptColliders();
  // The centre-of-mass override in the body frame (object scale applied).
  Vec2 LocalCenterOverride() const;
  // Before and after a step: MovePosition / MoveRotation.
  void BeginMove(float stepSeconds);
  void EndMove();

  RigidbodyType type_ = RigidbodyType::Dynamic;
  float mass_ = 0;      // <= 0: from colliders
  float inertia_ = -1;  // < 0: from colliders
  bool hasCenterOverride_ = false;
  Vec2 centerOverride_;
  float linearDrag_ = 0;
  float angularDrag_ = 0;
  float gravityScale_ = 1;
  bool bullet_ = false;
  bool fixedRotation_ = false;
  int collisionGroup_ = 0;
  // Kept while there is no body, applied when it is made.
  Vec2 velocity_;
  float angularVelocity_ = 0;

  bool hasMoveTarget_ = false;
  Vec2 moveTarget_;
  bool hasRotationTarget_ = false;
  float rotationTarget_ = 0;
  bool moving_ = false;
  bool movedPosition_ = false;
  bool movedRotation_ = false;
  Vec2 swingVelocity_;
  float moveStep_ = 0;
  float turnRate_ = 0;  // radians per second
  Vec2 velocityBeforeMove_;
  float angularVelocityBeforeMove_ = 0;

  b2Body* body_ = nullptr;
  BodyLink link_;
};

}  // namespace rf
