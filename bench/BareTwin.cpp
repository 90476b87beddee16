/*
 * Builds a second Box2D world from a source world and keeps it in step with it. Build copies
 * everything and records source and twin pointers in pairs; Sync checks those pairs through
 * SameShape, rebuilds if they no longer match, then copies the changing state across. Call Sync
 * before each Step, since Step moves the twin alone. The source is held by reference and must
 * outlive the twin.
 */
#include "bench/BareTwin.h"

#include <box2d/box2d.h>

#include <unordered_map>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench {
namespace {

// A fight uses fewer than 16 layers.
b2Filter BareFilter(b2Fixture& f) {
  auto* collider = reinterpret_cast<const rf::Collider*>(f.GetUserData().pointer);
  int layer = collider ? collider->FilterLayer() : 0;
  b2Filter filter = f.GetFilterData();
  // Box2D has 16 category bits. A layer 3 that collides with layers 0 and 5 gets category 0x0008
  // and mask 0x0021.
  filter.categoryBits = static_cast<uint16>(1u << (layer % 16));
  uint16 mask = 0;
  for (int other = 0; other < 16; ++other) {
    if (rf::PhysicsLayers::LayersCollide(layer, other)) mask = static_cast<uint16>(mask | (1u << other));
  }
  filter.maskBits = mask;
  return filter;
}

}  // namespace

BareTwin::BareTwin(b2World& source) : source_(source) { Build(); }
BareTwin::~BareTwin() = default;

void BareTwin::Build() {
  // Replacing the world frees the old twin's bodies and joints, so the pairs that point to them
  // are cleared before being filled again.
  world_ = std::make_unique<b2World>(source_.GetGravity());
  b2World* world = world_.get();
  b2World& source = source_;
  bodies_.clear();
  joints_.clear();
  // The fighters' motors keep their bodies awake; so does the twin.
  world->SetAllowSleeping(false);
  std::unordered_map<const b2Body*, b2Body*> copies;
  for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    def.gravityScale = b->GetGravityScale();
    def.bullet = b->IsBullet();
    def.fixedRotation = b->IsFixedRotation();
    def.enabled = b->IsEnabled();
    b2Body* copy = world->CreateBody(&def);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fixture;
      // CreateFixture clones the shape, so the twin shares no geometry with the source.
      fixture.shape = f->GetShape();
      fixture.density = f->GetDensity();
      fixture.friction = f->GetFriction();
      fixture.restitution = f->GetRestitution();
      fixture.isSensor = f->IsSensor();
      fixture.filter = BareFilter(*f);
      copy->CreateFixture(&fixture);
    }
    // Creating fixtures recomputes the mass from their densities. Setting it afterwards restores a
    // mass that the source body was given by hand.
    if (b->GetType() == b2_dynamicBody) {
      b2MassData mass;
      b->GetMassData(&mass);
      copy->SetMassData(&mass);
    }
    copies[b] = copy;
    // Pairs follow the source's list order, which SameShape relies on.
    bodies_.emplace_back(b, copy);
  }
  // Joints come second because both of their bodies must already have copies.
  for (b2Joint* j = source.GetJointList(); j; j = j->GetNext()) {
    b2Body* a = copies[j->GetBodyA()];
    b2Body* b = copies[j->GetBodyB()];
    if (j->GetType() == e_revoluteJoint) {
      auto* r = static_cast<b2RevoluteJoint*>(j);
      b2RevoluteJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = r->GetLocalAnchorA();
      def.localAnchorB = r->GetLocalAnchorB();
      // Taken from the joint, not measured from the current poses, so limits keep their zero point
      // even when the copy is made in mid-swing.
      def.referenceAngle = r->GetReferenceAngle();
      def.enableLimit = r->IsLimitEnabled();
      def.lowerAngle = r->GetLowerLimit();
      def.upperAngle = r->GetUpperLimit();
      def.enableMotor = r->IsMotorEnabled();
      def.motorSpeed = r->GetMotorSpeed();
      def.maxMotorTorque = r->GetMaxMotorTorque();
      def.collideConnected = r->GetCollideConnected();
      joints_.emplace_back(j, world->CreateJoint(&def));
    } else if (j->GetType() == e_weldJoint) {
      auto* w = static_cast<b2WeldJoint*>(j);
      b2WeldJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = w->GetLocalAnchorA();
      def.localAnchorB = w->GetLocalAnchorB();
      def.referenceAngle = w->GetReferenceAngle();
      def.stiffness = w->GetStiffness();
      def.damping = w->GetDamping();
      def.collideConnected = w->GetCollideConnected();
      joints_.emplace_back(j, world->CreateJoint(&def));
    }
  }
}

// Walks the source's lists beside the recorded pairs. Recorded source pointers may belong to
// destroyed bodies or joints, so they are compared but never followed.
bool BareTwin::SameShape() const {
  size_t i = 0;
  for (b2Body* b = source_.GetBodyList(); b; b = b->GetNext(), ++i) {
    if (i >= bodies_.size() || bodies_[i].first != b) return false;
  }
  // Catches bodies removed from the end of the list, where all the remaining ones still match.
  if (i != bodies_.size()) return false;
  size_t copied = 0;
  for (b2Joint* j = source_.GetJointList(); j; j = j->GetNext()) {
    // Build copies only these two joint types; counting another here would force a rebuild on
    // every Sync.
    if (j->GetType() != e_revoluteJoint && j->GetType() != e_weldJoint) continue;
    if (copied >= joints_.size() || joints_[copied].first != j) return false;
    ++copied;
  }
  return copied == joints_.size();
}

void BareTwin::Sync() {
  // Must come first: the loops below follow the source pointers in the pairs.
  if (!SameShape()) Build();
  for (auto& [from, to] : bodies_) {
    to->SetTransform(from->GetPosition(), from->GetAngle());
    to->SetLinearVelocity(from->GetLinearVelocity());
    to->SetAngularVelocity(from->GetAngularVelocity());
    to->SetEnabled(from->IsEnabled());
  }
  for (auto& [from, to] : joints_) {
    // Weld joints have no motor or limits to refresh.
    if (from->GetType() != e_revoluteJoint) continue;
    auto* r = static_cast<b2RevoluteJoint*>(from);
    auto* t = static_cast<b2RevoluteJoint*>(to);
    t->EnableMotor(r->IsMotorEnabled());
    t->SetMotorSpeed(r->GetMotorSpeed());
    t->SetMaxMotorTorque(r->GetMaxMotorTorque());
    t->EnableLimit(r->IsLimitEnabled());
    t->SetLimits(r->GetLowerLimit(), r->GetUpperLimit());
  }
  // Teleported bodies make Box2D look for new pairs at the start of its next step, which a
  // world moved only by its own steps never does: let an empty step do that here.
  world_->Step(0, 0, 0);
}

void BareTwin::Step(float seconds) {
  // Uses the engine's own iteration counts, so the solver does comparable work per step.
  world_->Step(seconds, rf::PhysicsWorld::kVelocityIterations, rf::PhysicsWorld::kPositionIterations);
}

}  // namespace bench
