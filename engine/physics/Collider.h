#pragma once
#include <cstdint>
// The base of every collider: a shape on the Rigidbody of its object or of the nearest parent
// object that has one; without any Rigidbody above it the collider makes a static body of its
// own. The shape is built from the collider's object transform (position, rotation, scale)
// relative to the body when the collider is enabled, and again after a shape setting changes.
// A trigger (sensor) reports overlaps through OnTriggerEnter / Stay / Exit and pushes nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BodyLink.h"

class b2Fixture;
class b2Body;

namespace rf {

class Rigidbody;

class Collider : public Component {
 public:
  // Colliders do their work in the physics step: the frame loop passes them by.
  Collider() { SetFrameCallsNeeded(false); }
  ~Collider() override;

  // In the object's local space.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Restitution() const { return restitution_; }
  void SetRestitution(float restitution);
  // kg per m²; the body's mass comes from it unless the Rigidbody sets its mass.
  float Density() const { return density_; }
  void SetDensity(float density);

  // The Rigidbody whose body carries this collider; null when it has a static body of its own.
  Rigidbody* AttachedRigidbody() const { return attached_.Get(); }
  // The layer the contact filter currently uses (the object's layer at the last sync).
  int FilterLayer() const { return filterLayer_; }
  bool OverlapPoint(Vec2 world) const;

  // For engine/physics only. Null while disabled, inactive or degenerate.
  b2Fixture* NativeFixture() const { return fixture_; }

 protected:
  // A shape in the collider object's local space, before the offset and the object's scale.
  struct LocalShape {
    bool circle = false;
    Vec2 center;       // circle
    float radius = 0;  // circle
    Vec2 vertices[8];  // convex polygon, in order
    int count = 0;
  };
  virtual LocalShape Shape() const = 0;
  // Builds the shape again (derived setters call this).
  void Rebuild();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  void Build();
  void Teardown();
  b2Body* OwnStaticBody();

  Vec2 offset_;
  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float restitution_ = 0;
  float density_ = 1;

  Ref<Rigidbody> attached_;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;
  BodyLink ownLink_;
  // Whether the stay calls have a listener (PhysicsWorld::HearsStay), and when that was seen.
  uint64_t stayListenersVersion_ = 0;
  uint8_t stayListeners_ = 0;
  int filterLayer_ = 0;
  bool warnedDegenerate_ = false;
};

}  // namespace rf
