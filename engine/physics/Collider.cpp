/*
 * Creates and removes the Box2D fixture behind a collider. Build chooses a body, either that of a
 * Rigidbody found through the parents or a static one made here, converts Shape() into that body's
 * frame and attaches the fixture. Teardown undoes this on disable, destroy and destruction.
 * Geometry changes go through Rebuild, while friction, restitution, density and the trigger flag
 * are set on the live fixture.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace rf {
namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

// A point of the collider object's local space in the frame of the body object (its origin and
// rotation, no scale: Box2D bodies have none).
Vec2 ToBodyFrame(const Object& colliderObject, const Object& bodyObject, Vec2 local) {
  Vec2 world = colliderObject.TransformPoint(local);
  // With the body at (1, 0) turned 90° and the point at world (3, 0), the difference (2, 0) turns
  // back to (0, -2).
  return Rotate(world - bodyObject.Position(), -bodyObject.Rotation());
}

// Box2D aborts on a polygon that welds down to a line or a point; smaller than this we make no
// fixture at all.
constexpr float kMinArea = 1e-5f;

}  // namespace

// Teardown nulls each pointer it releases, so running it again after OnDisable or OnDestroy frees
// nothing twice.
Collider::~Collider() { Teardown(); }

void Collider::OnEnable() { Build(); }
void Collider::OnDisable() { Teardown(); }
void Collider::OnDestroy() { Teardown(); }

b2Body* Collider::OwnStaticBody() {
  if (ownBody_) return ownBody_;
  Vec2 position = Owner()->Position();
  float rotation = Owner()->Rotation();
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = ToB2(position);
  def.angle = rotation * kDegToRad;
  // Box2D only stores this address, so the link can be filled in below. It points into this
  // collider, so the body must not outlive it.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&ownLink_);
  ownBody_ = PhysicsWorld::Instance().NativeWorld()->CreateBody(&def);
  PhysicsWorld::Instance().NoteBodiesChanged();
  ownLink_ = {};
  ownLink_.body = ownBody_;
  ownLink_.object = Owner();
  ownLink_.collider = this;
  // Recording the pose the body was created with keeps the next step from taking it for a
  // teleport.
  ownLink_.syncedPosition = position;
  ownLink_.syncedRotation = rotation;
  return ownBody_;
}

void Collider::Build() {
  if (fixture_ || !Owner() || !IsActiveAndEnabled()) return;
  Rigidbody* rigidbody = Owner()->GetComponentInParent<Rigidbody>();
  b2Body* body = nullptr;
  const Object* bodyObject = nullptr;
  if (rigidbody) {
    rigidbody->EnsureBody();
    body = rigidbody->NativeBody();
    bodyObject = rigidbody->Owner();
  }
  // Also reached when the Rigidbody still has no body after EnsureBody. Clearing the pointer keeps
  // the collision group, attachment and mass update below from using it.
  if (!body) {
    rigidbody = nullptr;
    body = OwnStaticBody();
    bodyObject = Owner();
  }

  LocalShape local = Shape();
  b2PolygonShape polygon;
  b2CircleShape circle;
  b2FixtureDef def;
  bool ok = false;
  if (local.circle) {
    Vec2 scale = Owner()->LossyScale();
    // A mirrored object has a negative scale, hence the absolute values: radius 0.5 under scale
    // (2, -3) becomes 1.5.
    float radius = local.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    circle.m_p = ToB2(ToBodyFrame(*Owner(), *bodyObject, local.center + offset_));
    circle.m_radius = radius;
    ok = radius > 1e-4f;
    def.shape = &circle;
  } else if (local.count >= 3 && local.count <= b2_maxPolygonVertices) {
    b2Vec2 points[b2_maxPolygonVertices];
    for (int i = 0; i < local.count; ++i) {
      // The object's scale is already applied by this conversion, so polygons need no separate
      // scaling.
      points[i] = ToB2(ToBodyFrame(*Owner(), *bodyObject, local.vertices[i] + offset_));
    }
    // Shoelace sum: a 1 x 1 box adds up to 2, so its area is 1. The sign depends on the winding,
    // which mirroring flips, so only the magnitude is tested.
    float twiceArea = 0;
    for (int i = 0; i < local.count; ++i) {
      const b2Vec2& p = points[i];
      const b2Vec2& q = points[(i + 1) % local.count];
      twiceArea += p.x * q.y - q.x * p.y;
    }
    ok = std::fabs(twiceArea) * 0.5f > kMinArea;
    if (ok) polygon.Set(points, local.count);
    def.shape = &polygon;
  }
  // A polygon with too few or too many vertices also ends here. The warning is given once per
  // collider, however often it is rebuilt.
  if (!ok) {
    if (!warnedDegenerate_) {
      Log::Warning("Collider on \"" + Owner()->Name() + "\" is too small to collide; it is left out");
      warnedDegenerate_ = true;
    }
    // Without a fixture, a static body of our own would be left in the world empty.
    if (ownBody_) Teardown();
    return;
  }

  def.friction = friction_;
  def.restitution = restitution_;
  def.density = density_;
  def.isSensor = isTrigger_;
  def.filter.groupIndex = static_cast<int16>(rigidbody ? rigidbody->CollisionGroup() : 0);
  // Lets physics code get from a fixture back to its collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  filterLayer_ = Owner()->Layer();
  fixture_ = body->CreateFixture(&def);
  attached_ = rigidbody;
  // Adding a fixture with density makes Box2D recompute the body's mass, so the Rigidbody applies
  // its own mass settings afterwards.
  if (rigidbody) rigidbody->ApplyMass();
}

void Collider::Teardown() {
  PhysicsWorld* world = PhysicsWorld::Existing();
  if (world) world->NoteColliderTeardown();
  if (fixture_) {
    // Read before attached_ is reset below; removing the fixture changes the body's mass, which
    // must then be applied again.
    Rigidbody* rigidbody = attached_.Get();
    fixture_->GetBody()->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (rigidbody) rigidbody->ApplyMass();
  }
  attached_.Reset();
  if (ownBody_) {
    // With no world left there is nothing to destroy the body through, so the pointers are just
    // dropped.
    if (world) {
      world->NativeWorld()->DestroyBody(ownBody_);
      world->NoteBodiesChanged();
    }
    ownBody_ = nullptr;
    ownLink_.body = nullptr;
  }
}

void Collider::Rebuild() {
  // Nothing is built yet, but a new size may make a collider that was too small usable, so Build
  // gets another try.
  if (!fixture_ && !ownBody_) {
    Build();
    return;
  }
  Teardown();
  Build();
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  // Moving a shape does not change its area, so one left out as too small is not retried here.
  if (fixture_) Rebuild();
}

void Collider::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  if (fixture_) fixture_->SetSensor(trigger);
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  if (fixture_) fixture_->SetFriction(friction);
}

void Collider::SetRestitution(float restitution) {
  restitution_ = restitution;
  if (fixture_) fixture_->SetRestitution(restitution);
}

void Collider::SetDensity(float density) {
  density_ = density;
  if (!fixture_) return;
  fixture_->SetDensity(density);
  // Changing a fixture's density does not update the body's mass in Box2D by itself.
  if (Rigidbody* rigidbody = attached_.Get()) rigidbody->ApplyMass();
}

// Without a fixture the answer is false.
bool Collider::OverlapPoint(Vec2 world) const { return fixture_ && fixture_->TestPoint(ToB2(world)); }

}  // namespace rf
