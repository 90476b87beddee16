#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace rf {
namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType ToB2(RigidbodyType type) {
  switch (type) {
    case RigidbodyType::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType::Static:
      return b2_staticBody;
    case RigidbodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody::~Rigidbody() { DestroyBody(); }

void Rigidbody::Awake() { EnsureBody(); }

void Rigidbody::OnEnable() {
  EnsureBody();
  if (body_ && !body_->IsEnabled()) body_->SetEnabled(true);
}

void Rigidbody::OnDisable() {
  if (body_ && body_->IsEnabled()) body_->SetEnabled(false);
}

void Rigidbody::OnDestroy() { DestroyBody(); }

void Rigidbody::EnsureBody() {
  if (body_ || IsDestroyed() || !Owner()) return;
  PhysicsWorld& world = PhysicsWorld::Instance();
  Vec2 position = Owner()->Position();
  float rotation = Owner()->Rotation();
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position = ToB2(position);
  def.angle = rotation * kDegToRad;
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = angularVelocity_ * kDegToRad;
  def.linearDamping = linearDrag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.bullet = bullet_;
  def.fixedRotation = fixedRotation_;
  def.enabled = IsActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&link_);
  body_ = world.NativeWorld()->CreateBody(&def);
  world.NoteBodiesChanged();
  link_ = {};
  link_.body = body_;
  link_.object = Owner();
  link_.rigidbody = this;
  link_.syncedPosition = position;
  link_.syncedRotation = rotation;
  AdoptColliders();
  ApplyMass();
}

void Rigidbody::DestroyBody() {
  if (!body_) return;
  // Box2D takes the fixtures and joints with it and says goodbye to each (PhysicsWorld).
  if (PhysicsWorld* world = PhysicsWorld::Existing()) {
    world->NativeWorld()->DestroyBody(body_);
    world->NoteBodiesChanged();
  }
  body_ = nullptr;
  link_.body = nullptr;
}

void Rigidbody::AdoptColliders() {
  // Colliders that were enabled before this body existed made static bodies of their own (or
  // sit on a Rigidbody further up): move them here.
  std::vector<Collider*> colliders;
  Owner()->GetComponentsInChildren<Collider>(colliders);
  for (Collider* c : colliders) {
    if (!c->fixture_ || c->attached_.Get() == this) continue;
    if (c->Owner()->GetComponentInParent<Rigidbody>() != this) continue;
    c->Rebuild();
  }
}

Vec2 Rigidbody::LocalCenterOverride() const {
  return Vec2::Scale(centerOverride_, Owner() ? Owner()->LossyScale() : Vec2{1, 1});
}

void Rigidbody::ApplyMass() {
  if (!body_ || type_ != RigidbodyType::Dynamic) return;
  body_->ResetMassData();
  if (mass_ <= 0 && inertia_ < 0 && !hasCenterOverride_) return;
  b2MassData shapes;
  body_->GetMassData(&shapes);  // shapes.I is about the body origin
  float shapeMass = body_->GetFixtureList() ? shapes.mass : 0.0f;
  float shapeInertia = shapes.I - shapes.mass * b2Dot(shapes.center, shapes.center);
  b2MassData wanted;
  wanted.mass = mass_ > 0 ? mass_ : shapes.mass;
  wanted.center = hasCenterOverride_ ? ToB2(LocalCenterOverride()) : shapes.center;
  float inertia = inertia_ >= 0 ? inertia_ : shapeMass > 0 ? shapeInertia * (wanted.mass / shapeMass) : 0.0f;
  // Box2D needs a turning body to have some inertia. A mass given to a body whose shapes weigh
  // nothing (sensors, density 0) turns like a disc of 0.3 m radius of that mass.
  if (!(inertia > 0) && !fixedRotation_ && wanted.mass > 0) inertia = 0.5f * wanted.mass * 0.09f;
  wanted.I = inertia + wanted.mass * b2Dot(wanted.center, wanted.center);
  body_->SetMassData(&wanted);
}

void Rigidbody::SetBodyType(RigidbodyType type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));  // resets the mass to the shapes'
  ApplyMass();
}

float Rigidbody::Mass() const {
  if (body_ && type_ == RigidbodyType::Dynamic) return body_->GetMass();
  return mass_ > 0 ? mass_ : 0.0f;
}

void Rigidbody::SetMass(float kilograms) {
  mass_ = kilograms;
  ApplyMass();
}

float Rigidbody::Inertia() const {
  if (body_ && type_ == RigidbodyType::Dynamic) {
    b2Vec2 c = body_->GetLocalCenter();
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
  }
  return inertia_ >= 0 ? inertia_ : 0.0f;
}

void Rigidbody::SetInertia(float kilogramMetresSquared) {
  inertia_ = kilogramMetresSquared;
  ApplyMass();
}

Vec2 Rigidbody::CenterOfMass() const {
  if (body_) {
    Vec2 c = ToVec(body_->GetLocalCenter());
    Vec2 scale = Owner()->LossyScale();
    return {scale.x != 0 ? c.x / scale.x : c.x, scale.y != 0 ? c.y / scale.y : c.y};
  }
  return hasCenterOverride_ ? centerOverride_ : Vec2{};
}

void Rigidbody::SetCenterOfMass(Vec2 local) {
  hasCenterOverride_ = true;
  centerOverride_ = local;
  ApplyMass();
}

void Rigidbody::ResetCenterOfMass() {
  hasCenterOverride_ = false;
  ApplyMass();
}

Vec2 Rigidbody::WorldCenterOfMass() const {
  if (body_) return ToVec(body_->GetWorldCenter());
  return Owner() ? Owner()->TransformPoint(CenterOfMass()) : Vec2{};
}

void Rigidbody::SetLinearDrag(float drag) {
  linearDrag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (body_) body_->SetBullet(bullet);
}

void Rigidbody::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (!body_) return;
  body_->SetFixedRotation(fixed);  // resets the mass to the shapes'
  ApplyMass();
}

void Rigidbody::SetCollisionGroup(int group) {
  collisionGroup_ = std::clamp(group, -32768, 32767);
  if (!body_) return;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    b2Filter filter = f->GetFilterData();
    filter.groupIndex = static_cast<int16>(collisionGroup_);
    f->SetFilterData(filter);
  }
}

Vec2 Rigidbody::Position() const {
  if (body_) return ToVec(body_->GetPosition());
  return Owner() ? Owner()->Position() : Vec2{};
}

float Rigidbody::Rotation() const {
  if (body_) return body_->GetAngle() * kRadToDeg;
  return Owner() ? Owner()->Rotation() : 0.0f;
}

Vec2 Rigidbody::Velocity() const { return body_ ? ToVec(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vec2 metresPerSecond) {
  velocity_ = metresPerSecond;
  if (body_) body_->SetLinearVelocity(ToB2(metresPerSecond));  // wakes it when non-zero
}

float Rigidbody::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody::PointVelocity(Vec2 worldPoint) const {
  return body_ ? ToVec(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : velocity_;
}

void Rigidbody::AddForce(Vec2 newtons) {
  if (body_) body_->ApplyForceToCenter(ToB2(newtons), true);
}

void Rigidbody::AddForceAtPosition(Vec2 newtons, Vec2 worldPoint) {
  if (body_) body_->ApplyForce(ToB2(newtons), ToB2(worldPoint), true);
}

void Rigidbody::AddTorque(float newtonMetres) {
  if (body_) body_->ApplyTorque(newtonMetres, true);
}

void Rigidbody::AddImpulse(Vec2 newtonSeconds) {
  if (body_) body_->ApplyLinearImpulseToCenter(ToB2(newtonSeconds), true);
}

void Rigidbody::AddImpulseAtPosition(Vec2 newtonSeconds, Vec2 worldPoint) {
  if (body_) body_->ApplyLinearImpulse(ToB2(newtonSeconds), ToB2(worldPoint), true);
}

void Rigidbody::AddAngularImpulse(float newtonMetreSeconds) {
  if (body_) body_->ApplyAngularImpulse(newtonMetreSeconds, true);
}

void Rigidbody::MovePosition(Vec2 world) {
  hasMoveTarget_ = true;
  moveTarget_ = world;
}

void Rigidbody::MoveRotation(float worldDegrees) {
  hasRotationTarget_ = true;
  rotationTarget_ = worldDegrees;
}

void Rigidbody::BeginMove(float stepSeconds) {
  if (!hasMoveTarget_ && !hasRotationTarget_) return;
  if (!body_ || !body_->IsEnabled() || type_ == RigidbodyType::Static) {
    hasMoveTarget_ = hasRotationTarget_ = false;
    return;
  }
  moving_ = true;
  movedPosition_ = hasMoveTarget_;
  movedRotation_ = hasRotationTarget_;
  velocityBeforeMove_ = ToVec(body_->GetLinearVelocity());
  angularVelocityBeforeMove_ = body_->GetAngularVelocity();
  // Velocities that land the body origin on the target pose in this step. Box2D integrates
  // the centre of mass, so the centre's path adds how far the turn swings it about the origin.
  // Exact for kinematic bodies; gravity, drag and contacts act on dynamic ones as usual.
  float turn = hasRotationTarget_ ? rotationTarget_ * kDegToRad - body_->GetAngle() : 0.0f;
  b2Vec2 centerOffset = body_->GetWorldCenter() - body_->GetPosition();
  b2Vec2 swung = b2Mul(b2Rot(turn), centerOffset) - centerOffset;
  swingVelocity_ = ToVec((1.0f / stepSeconds) * swung);
  moveStep_ = stepSeconds;
  turnRate_ = turn / stepSeconds;
  if (hasMoveTarget_) {
    b2Vec2 delta = ToB2(moveTarget_) - body_->GetPosition();
    body_->SetLinearVelocity((1.0f / stepSeconds) * (delta + swung));
  } else {
    // A turn alone keeps the body travelling: its own velocity plus the swing of the centre.
    body_->SetLinearVelocity(body_->GetLinearVelocity() + ToB2(swingVelocity_));
  }
  // A move alone keeps the body's spin.
  if (hasRotationTarget_) body_->SetAngularVelocity(turn / stepSeconds);
  body_->SetAwake(true);
  hasMoveTarget_ = hasRotationTarget_ = false;
}

void Rigidbody::EndMove() {
  if (!moving_) return;
  moving_ = false;
  if (!body_) return;
  bool dynamic = type_ == RigidbodyType::Dynamic;
  // Box2D damps a dynamic body's velocities each step by 1 / (1 + step x drag): what a move
  // put in comes out damped the same way.
  float linearKeep = dynamic ? 1.0f / (1.0f + moveStep_ * linearDrag_) : 1.0f;
  float angularKeep = dynamic ? 1.0f / (1.0f + moveStep_ * angularDrag_) : 1.0f;
  if (movedPosition_) {
    body_->SetLinearVelocity(ToB2(velocityBeforeMove_));
  } else {
    // Only the centre's swing was added to the body's own travel: take it back out and keep
    // what gravity, drag, contacts and joints did.
    body_->SetLinearVelocity(body_->GetLinearVelocity() - linearKeep * ToB2(swingVelocity_));
  }
  if (!movedRotation_) return;
  if (dynamic && !movedPosition_) {
    // A turn on top of the physics: the spin the body had goes on, damped as if it had turned
    // freely, plus what joints and contacts did to it; the turn adds no spin of its own.
    body_->SetAngularVelocity(angularVelocityBeforeMove_ * angularKeep +
                              (body_->GetAngularVelocity() - turnRate_ * angularKeep));
  } else {
    body_->SetAngularVelocity(angularVelocityBeforeMove_);
  }
}

bool Rigidbody::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody::Sleep() {
  if (body_) body_->SetAwake(false);
}

}  // namespace rf
