/*
 * Makes a one-time copy of a Box2D world that then runs on its own. Bodies are copied first with
 * their fixtures and mass, then the joints, which find their two bodies through a map from source
 * to copy. Nothing links the worlds afterwards: later changes to motors or poses in the source do
 * not reach the copy.
 */
#include "bench/BareWorld.h"

#include <box2d/box2d.h>

#include <map>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"

namespace bench {
namespace {

// Box2D's own filter decides in the bare world: the layer matrix becomes category and mask
// bits (a fight uses fewer than 16 layers), the groups stay.
b2Filter BareFilter(b2Fixture& f) {
  auto* collider = reinterpret_cast<const rf::Collider*>(f.GetUserData().pointer);
  // A fixture without a collider counts as layer 0.
  int layer = collider ? collider->FilterLayer() : 0;
  b2Filter filter = f.GetFilterData();
  filter.categoryBits = static_cast<uint16>(1u << (layer % 16));
  // Box2D wants each fixture's mask to contain the other's category, so a layer pair has to be
  // allowed from both sides. A nonzero group shared by both fixtures overrides these bits.
  uint16 mask = 0;
  for (int other = 0; other < 16; ++other) {
    if (rf::PhysicsLayers::LayersCollide(layer, other)) mask = static_cast<uint16>(mask | (1u << other));
  }
  filter.maskBits = mask;
  return filter;
}

}  // namespace

// The bridge's world copied body for body, fixture for fixture, joint for joint.
std::unique_ptr<b2World> CopyWorld(b2World& source) {
  auto world = std::make_unique<b2World>(source.GetGravity());
  // Bodies that come to rest stay in the solver instead of dropping out of the work.
  world->SetAllowSleeping(false);
  std::map<const b2Body*, b2Body*> copies;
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
      // The source's shape is only borrowed here; CreateFixture makes its own clone.
      fixture.shape = f->GetShape();
      fixture.density = f->GetDensity();
      fixture.friction = f->GetFriction();
      fixture.restitution = f->GetRestitution();
      fixture.isSensor = f->IsSensor();
      fixture.filter = BareFilter(*f);
      copy->CreateFixture(&fixture);
    }
    // Has to follow the fixtures, whose creation resets the mass from density. Only dynamic bodies
    // carry mass in Box2D.
    if (b->GetType() == b2_dynamicBody) {
      b2MassData mass;
      b->GetMassData(&mass);
      copy->SetMassData(&mass);
    }
    copies[b] = copy;
  }
  // Joint types other than revolute and weld are left out of the copy.
  for (b2Joint* j = source.GetJointList(); j; j = j->GetNext()) {
    b2Body* a = copies[j->GetBodyA()];
    b2Body* b = copies[j->GetBodyB()];
    if (j->GetType() == e_revoluteJoint) {
      auto* r = static_cast<b2RevoluteJoint*>(j);
      b2RevoluteJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      // Anchors are in each body's own frame, so they hold whatever pose the bodies have now.
      def.localAnchorA = r->GetLocalAnchorA();
      def.localAnchorB = r->GetLocalAnchorB();
      def.referenceAngle = r->GetReferenceAngle();
      def.enableLimit = r->IsLimitEnabled();
      def.lowerAngle = r->GetLowerLimit();
      def.upperAngle = r->GetUpperLimit();
      def.enableMotor = r->IsMotorEnabled();
      // Motors keep the speed and torque limit they had at this moment.
      def.motorSpeed = r->GetMotorSpeed();
      def.maxMotorTorque = r->GetMaxMotorTorque();
      def.collideConnected = r->GetCollideConnected();
      world->CreateJoint(&def);
    } else if (j->GetType() == e_weldJoint) {
      auto* w = static_cast<b2WeldJoint*>(j);
      b2WeldJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = w->GetLocalAnchorA();
      def.localAnchorB = w->GetLocalAnchorB();
      def.referenceAngle = w->GetReferenceAngle();
      // Stiffness and damping carry over, so a soft weld stays as springy as in the source.
      def.stiffness = w->GetStiffness();
      def.damping = w->GetDamping();
      def.collideConnected = w->GetCollideConnected();
      world->CreateJoint(&def);
    }
  }
  return world;
}

}  // namespace bench
