#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsHealth.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"

namespace rf {
namespace {

// Never freed at process end: components destroyed during static destruction may still ask
// for it. Reset() frees it.
PhysicsWorld* gWorld = nullptr;

Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

BodyLink* LinkOf(b2Body* body) { return reinterpret_cast<BodyLink*>(body->GetUserData().pointer); }
Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}
Joint* JointOf(b2Joint* joint) { return reinterpret_cast<Joint*>(joint->GetUserData().pointer); }

int Depth(const Object* object) {
  int depth = 0;
  for (const Object* o = object->Parent(); o; o = o->Parent()) ++depth;
  return depth;
}

// World poses of objects, each computed once per pass: an object's pose from its parent's, as
// rf::Object composes them (Position, Rotation, LossyScale), at one step per level instead of a
// walk to the root for every question. The bridge compares what it wrote with what it reads
// through this same cache, so its own rounding never looks like a move. Valid while no
// transform changes, except those written through Place.
//
// The parents' frames sit in a flat list kept from pass to pass (no allocation once it has
// grown): a fight has few distinct parents (a fighter's root holds all its parts), and bodies
// come in their fighter's order, so the last frame used is nearly always the one asked for.
class PoseCache {
 public:
  struct Pose {
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
  };

  void Clear() {
    frames_.clear();
    last_ = 0;
  }

  // `hint`, when given, is where the parent's frame was found for this object in the last
  // pass: passes ask in the same order, so it is nearly always there again.
  Pose Of(const Object* o, uint32_t* hint = nullptr) {
    const Object* parent = o->Parent();
    if (!parent) return {o->LocalPosition(), o->LocalRotation(), o->LocalScale()};
    const Frame& p = FrameOf(parent, hint);
    Vec2 v = Vec2::Scale(o->LocalPosition(), p.pose.scale);
    return {p.pose.position + Vec2{v.x * p.cos - v.y * p.sin, v.x * p.sin + v.y * p.cos},
            p.pose.rotation + o->LocalRotation(), Vec2::Scale(p.pose.scale, o->LocalScale())};
  }

  // Puts the object at this world pose (its local transform under its parent), then gives the
  // pose it now has. Parents are placed before their children.
  Pose Place(Object* o, Vec2 world, float worldDegrees, uint32_t* hint) {
    if (const Object* parent = o->Parent()) {
      const Frame& p = FrameOf(parent, hint);
      Vec2 d = world - p.pose.position;
      Vec2 unrotated{d.x * p.cos + d.y * p.sin, -d.x * p.sin + d.y * p.cos};
      o->SetLocalPosition({p.pose.scale.x != 0 ? unrotated.x / p.pose.scale.x : unrotated.x,
                           p.pose.scale.y != 0 ? unrotated.y / p.pose.scale.y : unrotated.y});
      o->SetLocalRotation(worldDegrees - p.pose.rotation);
    } else {
      o->SetLocalPosition(world);
      o->SetLocalRotation(worldDegrees);
    }
    // Its children must see where it is now.
    if (o->ChildCount() > 0 && std::erase_if(frames_, [o](const Entry& e) { return e.parent == o; }) > 0) {
      last_ = 0;
    }
    return Of(o, hint);
  }

 private:
  // A parent's pose with the turn it gives its children, computed once.
  struct Frame {
    Pose pose;
    float cos = 1;
    float sin = 0;
  };
  struct Entry {
    const Object* parent;
    Frame frame;
  };
  const Frame& FrameOf(const Object* parent, uint32_t* hint) {
    if (hint && *hint < frames_.size() && frames_[*hint].parent == parent) return frames_[*hint].frame;
    const Frame& frame = FindFrame(parent);
    if (hint) *hint = static_cast<uint32_t>(last_);
    return frame;
  }
  const Frame& FindFrame(const Object* parent) {
    if (last_ < frames_.size() && frames_[last_].parent == parent) return frames_[last_].frame;
    for (size_t i = frames_.size(); i-- > 0;) {
      if (frames_[i].parent == parent) {
        last_ = i;
        return frames_[i].frame;
      }
    }
    Frame f;
    f.pose = Of(parent);  // may add the frames above it first
    // An unturned parent (most are) needs no trigonometry: cos 0 and sin 0 are exactly 1 and 0.
    if (f.pose.rotation != 0) {
      f.cos = std::cos(f.pose.rotation * kDegToRad);
      f.sin = std::sin(f.pose.rotation * kDegToRad);
    }
    frames_.push_back({parent, f});
    last_ = frames_.size() - 1;
    return frames_.back().frame;
  }

  std::vector<Entry> frames_;
  size_t last_ = 0;
};

enum class ContactKind { Enter, Stay, Exit };

// One contact event, recorded inside the step and delivered after it. Colliders are held by
// handle: a callback may destroy one before its later events are delivered.
struct ContactEvent {
  ContactKind kind = ContactKind::Enter;
  bool trigger = false;
  Ref<Collider> a;
  Ref<Collider> b;
  int pointCount = 0;
  Vec2 points[2];
  float separations[2] = {0, 0};
  Vec2 normal;  // from A to B
  Vec2 velocityA;
  Vec2 velocityB;
};

ContactEvent Capture(b2Contact* contact, ContactKind kind) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  ContactEvent e;
  e.kind = kind;
  e.trigger = fa->IsSensor() || fb->IsSensor();
  e.a = ColliderOf(fa);
  e.b = ColliderOf(fb);
  if (kind == ContactKind::Exit || e.trigger) return e;
  b2Body* ba = fa->GetBody();
  b2Body* bb = fb->GetBody();
  b2WorldManifold world;
  contact->GetWorldManifold(&world);
  e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
  e.normal = ToVec(world.normal);
  for (int i = 0; i < e.pointCount; ++i) {
    e.points[i] = ToVec(world.points[i]);
    e.separations[i] = world.separations[i];
  }
  if (e.pointCount > 0) {
    e.velocityA = ToVec(ba->GetLinearVelocityFromWorldPoint(world.points[0]));
    e.velocityB = ToVec(bb->GetLinearVelocityFromWorldPoint(world.points[0]));
  } else {
    e.velocityA = ToVec(ba->GetLinearVelocity());
    e.velocityB = ToVec(bb->GetLinearVelocity());
  }
  return e;
}

struct BreakEvent {
  Ref<Joint> joint;
  float limit = 0;
};

}  // namespace

// Whether an enabled component on the collider's object, or on its body's object, overrides
// the stay call of this kind. Kept on the collider until the structure version moves
// (components added, removed, enabled or disabled).
bool PhysicsWorld::HearsStay(Collider& collider, bool trigger) {
  if (collider.stayListenersVersion_ != StructureVersion::Current()) {
    uint8_t heard = 0;
    Rigidbody* body = collider.AttachedRigidbody();
    for (const Object* recipient : {collider.Owner(), body ? body->Owner() : nullptr}) {
      if (!recipient) continue;
      for (const auto& c : recipient->Components()) {
        if (!c->IsDestroyed() && c->Enabled()) heard |= c->FramePhases();
      }
    }
    collider.stayListeners_ = heard & (Component::kCollisionStayCall | Component::kTriggerStayCall);
    collider.stayListenersVersion_ = StructureVersion::Current();
  }
  return collider.stayListeners_ & (trigger ? Component::kTriggerStayCall : Component::kCollisionStayCall);
}

struct PhysicsWorld::Impl {
  // Records contacts; Box2D is locked here, so it only writes down what happened.
  class Listener : public b2ContactListener {
   public:
    explicit Listener(Impl& impl) : impl_(impl) {}
    void BeginContact(b2Contact* contact) override {
      if (!ColliderOf(contact->GetFixtureA()) || !ColliderOf(contact->GetFixtureB())) return;
      impl_.events.push_back(Capture(contact, ContactKind::Enter));
      impl_.begun.emplace_back(contact->GetFixtureA(), contact->GetFixtureB());
    }
    void EndContact(b2Contact* contact) override {
      if (!ColliderOf(contact->GetFixtureA()) || !ColliderOf(contact->GetFixtureB())) return;
      impl_.events.push_back(Capture(contact, ContactKind::Exit));
    }

   private:
    Impl& impl_;
  };

  // Box2D's group rule first (same negative group: never, same positive group: always), then
  // the layer matrix, then Box2D's category bits (all on; kept for completeness).
  class Filter : public b2ContactFilter {
   public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
      const b2Filter& fa = fixtureA->GetFilterData();
      const b2Filter& fb = fixtureB->GetFilterData();
      if (fa.groupIndex == fb.groupIndex && fa.groupIndex != 0) return fa.groupIndex > 0;
      Collider* ca = ColliderOf(fixtureA);
      Collider* cb = ColliderOf(fixtureB);
      if (ca && cb && !PhysicsLayers::LayersCollide(ca->filterLayer_, cb->filterLayer_)) {
        return false;
      }
      return (fa.maskBits & fb.categoryBits) != 0 && (fa.categoryBits & fb.maskBits) != 0;
    }
  };

  // Fixtures and joints that Box2D removes along with a destroyed body.
  class Goodbyes : public b2DestructionListener {
   public:
    explicit Goodbyes(Impl& impl) : impl_(impl) {}
    void SayGoodbye(b2Joint* joint) override {
      if (Joint* owner = JointOf(joint)) owner->joint_ = nullptr;
    }
    void SayGoodbye(b2Fixture* fixture) override {
      if (Collider* collider = ColliderOf(fixture)) {
        collider->fixture_ = nullptr;
        collider->attached_.Reset();
        // It may belong to another body now (a Rigidbody further up, or a static one of its
        // own); sorted out before the next step, when the destruction that caused this is over.
        impl_.rebuilds.emplace_back(collider);
      }
    }

   private:
    Impl& impl_;
  };

  Impl() : world(b2Vec2(0.0f, -9.81f)), listener(*this), goodbyes(*this) {
    world.SetContactListener(&listener);
    world.SetContactFilter(&filter);
    world.SetDestructionListener(&goodbyes);
    // Room for a busy step's joint breaks and a joint's components.
    breaks.reserve(16);
    recipientComponents.reserve(16);
    b2BodyDef def;
    def.type = b2_staticBody;
    ground = world.CreateBody(&def);
    matrixVersion = PhysicsLayers::MatrixVersion();
  }

  // Tells every component that its Box2D object is gone; the world is about to be freed.
  void ForgetAll() {
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
      if (Joint* owner = JointOf(j)) owner->joint_ = nullptr;
    }
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (Collider* collider = ColliderOf(f)) collider->fixture_ = nullptr;
      }
      BodyLink* link = LinkOf(b);
      if (!link) continue;
      link->body = nullptr;
      if (link->rigidbody) link->rigidbody->body_ = nullptr;
      if (link->collider) link->collider->ownBody_ = nullptr;
    }
  }

  b2World world;
  b2Body* ground = nullptr;
  Listener listener;
  Filter filter;
  Goodbyes goodbyes;
  uint32_t matrixVersion = 0;
  float lastStep = 0;

  std::vector<ContactEvent> events;
  // Fixture pairs that began since the last delivery: they get Enter, not Stay. Sorted before
  // it is looked in; the storage is kept from step to step.
  std::vector<std::pair<b2Fixture*, b2Fixture*>> begun;
  std::vector<Ref<Collider>> rebuilds;
  // The linked bodies in the world's order, and those a Rigidbody moves in the order their poses
  // go out (parents first; statics and disabled ones are passed over as they come). Made again
  // only when a body was made or destroyed, or objects were re-parented: walking Box2D's list and the parent
  // chains at every step is most of the bridge's own time in a crowded fight.
  struct BodyEntry {
    BodyLink* link;
    uint32_t frameHint;  // PoseCache's hint for the object's parent
  };
  std::vector<BodyEntry> linked;
  std::vector<BodyEntry> writeOrder;
  std::vector<std::pair<int, BodyLink*>> sorting;  // scratch of the write order
  uint64_t bodyChanges = 0;
  uint64_t bodyChangesSeen = ~uint64_t{0};
  uint64_t membershipSeen = 0;
  uint64_t layerChangesSeen = ~uint64_t{0};
  // Joints whose break limits were looked at in this step's first pass (all but the
  // unbreakable ones).
  std::vector<b2Joint*> breakable;
  std::function<void(float)> beforeNativeStep;
  PoseCache poses;
  uint64_t colliderTeardowns = 0;
  std::vector<ContactEvent> delivering;  // scratch of the delivery
  std::vector<BreakEvent> breaks;        // scratch of the break checks
  std::vector<std::pair<Component*, std::weak_ptr<LifeToken>>> recipientComponents;  // scratch
};

PhysicsWorld& PhysicsWorld::Instance() {
  if (!gWorld) {
    gWorld = new PhysicsWorld();
    Engine::SetPhysicsStep([](float seconds) {
      if (gWorld) gWorld->Step(seconds);
    });
  }
  return *gWorld;
}

PhysicsWorld* PhysicsWorld::Existing() { return gWorld; }

void PhysicsWorld::Reset() {
  PhysicsHealth::Reset();
  if (gWorld) {
    gWorld->impl_->ForgetAll();
    delete gWorld;
    gWorld = nullptr;
  }
  Engine::SetPhysicsStep(nullptr);
  PhysicsLayers::Reset();
}
static const ProcessReset resetPhysicsWorld{&PhysicsWorld::Reset};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const { return ToVec(impl_->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 g) { impl_->world.SetGravity(b2Vec2(g.x, g.y)); }

b2World* PhysicsWorld::NativeWorld() { return &impl_->world; }
b2Body* PhysicsWorld::GroundBody() { return impl_->ground; }
void PhysicsWorld::NoteColliderTeardown() { ++impl_->colliderTeardowns; }
void PhysicsWorld::NoteBodiesChanged() { ++impl_->bodyChanges; }
void PhysicsWorld::SetBeforeNativeStep(std::function<void(float)> hook) {
  impl_->beforeNativeStep = std::move(hook);
}

float PhysicsWorld::LastStepSeconds() const {
  return impl_->lastStep > 0 ? impl_->lastStep : Time::FixedDeltaTime();
}

int PhysicsWorld::BodyCount() const { return impl_->world.GetBodyCount() - 1; }
int PhysicsWorld::JointCount() const { return impl_->world.GetJointCount(); }

void PhysicsWorld::RefreshBodies() {
  Impl& s = *impl_;
  if (s.bodyChangesSeen == s.bodyChanges && s.membershipSeen == StructureVersion::Membership()) return;
  s.bodyChangesSeen = s.bodyChanges;
  s.membershipSeen = StructureVersion::Membership();
  s.linked.clear();
  s.sorting.clear();
  for (b2Body* b = s.world.GetBodyList(); b; b = b->GetNext()) {
    BodyLink* link = LinkOf(b);
    if (!link) continue;
    s.linked.push_back({link, 0});
    // Depth first, then the world's body order (a stable order without stable_sort's buffer).
    if (link->rigidbody) {
      s.sorting.emplace_back(
          std::min(Depth(link->object), 100) * 0x1000000 + static_cast<int>(s.sorting.size()), link);
    }
  }
  std::sort(s.sorting.begin(), s.sorting.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  s.writeOrder.clear();
  for (const auto& entry : s.sorting) s.writeOrder.push_back({entry.second, 0});
}

void PhysicsWorld::SyncTransforms() {
  if (impl_->world.IsLocked()) return;
  SyncBodies(0);
}

// Puts bodies where code moved their objects; with a step's length, also turns MovePosition
// targets into velocities (each body's own state only, so one pass does both).
void PhysicsWorld::SyncBodies(float moveSeconds) {
  Impl& s = *impl_;
  if (!s.rebuilds.empty()) {
    auto rebuilds = std::move(s.rebuilds);
    s.rebuilds.clear();
    for (const Ref<Collider>& collider : rebuilds) {
      if (Collider* c = collider.Get()) c->Build();
    }
  }
  RefreshBodies();
  bool refilterAll = s.matrixVersion != PhysicsLayers::MatrixVersion();
  s.matrixVersion = PhysicsLayers::MatrixVersion();
  // A fixture takes its object's layer when it is made, so only a changed layer (or matrix)
  // can leave one filtered by an old layer.
  bool layersMoved = refilterAll || s.layerChangesSeen != Object::LayerChanges();
  s.layerChangesSeen = Object::LayerChanges();
  s.poses.Clear();
  for (Impl::BodyEntry& entry : s.linked) {
    BodyLink* link = entry.link;
    b2Body* b = link->body;
    PoseCache::Pose pose = s.poses.Of(link->object, &entry.frameHint);
    Vec2 position = pose.position;
    float rotation = pose.rotation;
    if (position != link->syncedPosition || rotation != link->syncedRotation) {
      b->SetTransform(b2Vec2(position.x, position.y), rotation * kDegToRad);
      b->SetAwake(true);
      link->syncedPosition = position;
      link->syncedRotation = rotation;
    }
    if (moveSeconds > 0 && link->rigidbody) link->rigidbody->BeginMove(moveSeconds);
    if (!layersMoved) continue;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      Collider* c = ColliderOf(f);
      if (!c) continue;
      int layer = c->Owner()->Layer();
      if (layer != c->filterLayer_) {
        c->filterLayer_ = layer;
        f->Refilter();
      } else if (refilterAll) {
        f->Refilter();
      }
    }
  }
}

void PhysicsWorld::Step(float seconds) {
  Impl& s = *impl_;
  if (!(seconds > 0) || s.world.IsLocked()) return;

  // 1. What code changed goes in.
  SyncBodies(seconds);
  s.breakable.clear();
  // Room for every joint, so that joints made breakable in a fight add nothing to the heap.
  if (size_t joints = static_cast<size_t>(s.world.GetJointCount()); joints > s.breakable.capacity()) {
    s.breakable.reserve(std::max(joints, 2 * s.breakable.capacity()));
  }
  for (b2Joint* j = s.world.GetJointList(); j; j = j->GetNext()) {
    Joint* owner = JointOf(j);
    if (!owner) continue;
    owner->PreStep();
    // Most joints cannot break (infinite limits): their reaction is not worth computing.
    if (owner->breakForce_ != Joint::kUnbreakable || owner->breakTorque_ != Joint::kUnbreakable) {
      s.breakable.push_back(j);
    }
  }

  // 2. The step. Callbacks only record.
  if (s.beforeNativeStep) s.beforeNativeStep(seconds);
  s.world.Step(seconds, kVelocityIterations, kPositionIterations);
  s.lastStep = seconds;
  if (PhysicsHealth::Enabled()) PhysicsHealth::AfterStep(s.world);

  // 3. Poses go out, parents before children so a child's world pose is not moved again by
  // its parent after it was written.
  for (const Impl::BodyEntry& entry : s.linked) {
    if (entry.link->rigidbody) entry.link->rigidbody->EndMove();
  }
  s.poses.Clear();
  for (Impl::BodyEntry& entry : s.writeOrder) {
    BodyLink* link = entry.link;
    b2Body* b = link->body;
    if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    const b2Transform& xf = b->GetTransform();
    // What the object reads back (rounded through its parents) is what is remembered, so an
    // unchanged object never looks moved.
    PoseCache::Pose pose =
        s.poses.Place(link->object, ToVec(xf.p), b->GetAngle() * kRadToDeg, &entry.frameHint);
    link->syncedPosition = pose.position;
    link->syncedRotation = pose.rotation;
  }
  s.poses.Clear();

  // 4. Break forces. Box2D has none: compare what each joint carried in this step. Box2D's
  // callbacks destroy nothing, so the joints listed before the step are all still there.
  std::vector<BreakEvent>& breaks = s.breaks;
  breaks.clear();
  float inverseStep = 1.0f / seconds;
  for (b2Joint* j : s.breakable) {
    Joint* owner = JointOf(j);
    if (j->GetBodyA()->IsEnabled() && j->GetBodyB()->IsEnabled()) {
      float force = j->GetReactionForce(inverseStep).Length();
      float torque = std::fabs(j->GetReactionTorque(inverseStep));
      bool broke = false;
      float limit = 0;
      if (force > owner->breakForce_) {
        broke = true;
        limit = owner->breakForce_;
      } else if (torque > owner->breakTorque_) {
        broke = true;
        limit = owner->breakTorque_;
      }
      if (broke) {
        owner->broken_ = true;
        owner->joint_ = nullptr;
        s.world.DestroyJoint(j);
        breaks.push_back({Ref<Joint>(owner), limit});
      }
    }
  }
  s.breakable.clear();

  // 5. Contacts that go on: Stay, unless they began in this step or both bodies sleep, and
  // only where a component on either side listens for it.
  std::sort(s.begun.begin(), s.begun.end());
  for (b2Contact* c = s.world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    Collider* ca = ColliderOf(fa);
    Collider* cb = ColliderOf(fb);
    if (!ca || !cb) continue;
    if (!fa->GetBody()->IsAwake() && !fb->GetBody()->IsAwake()) continue;
    bool trigger = fa->IsSensor() || fb->IsSensor();
    if (!HearsStay(*ca, trigger) && !HearsStay(*cb, trigger)) continue;
    if (std::binary_search(s.begun.begin(), s.begun.end(), std::make_pair(fa, fb))) continue;
    s.events.push_back(Capture(c, ContactKind::Stay));
  }
  s.begun.clear();

  // 6. Delivery. Callbacks may destroy anything now; events they cause wait for the next step.
  // Events that callbacks cause land in s.events again and wait for the next step. The lists
  // are kept from step to step to spare their allocations.
  std::vector<ContactEvent>& events = s.delivering;
  events.clear();
  std::swap(events, s.events);
  std::vector<std::pair<Component*, std::weak_ptr<LifeToken>>>& components =
      s.recipientComponents;  // joint breaks
  for (const ContactEvent& e : events) {
    for (int side = 0; side < 2; ++side) {
      Collider* own = side == 0 ? e.a.Get() : e.b.Get();
      Collider* other = side == 0 ? e.b.Get() : e.a.Get();
      if (!own || !other) break;
      // The side whose components do not hear stay has nothing to deliver it to.
      if (e.kind == ContactKind::Stay && !HearsStay(*own, e.trigger)) continue;
      Collision collision;
      if (!e.trigger) {
        float sign = side == 0 ? -1.0f : 1.0f;  // towards this side
        collision.collider = other;
        collision.rigidbody = other->AttachedRigidbody();
        collision.object = other->Owner();
        collision.ownCollider = own;
        collision.contactCount = e.pointCount;
        collision.normal = e.normal * sign;
        for (int i = 0; i < e.pointCount; ++i) {
          collision.contacts[static_cast<size_t>(i)] = {e.points[i], e.normal * sign, e.separations[i]};
        }
        collision.relativeVelocity = side == 0 ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
      }
      // The collider's object, and its body's object when that is another one.
      Rigidbody* body = own->AttachedRigidbody();
      Ref<Object> recipients[2] = {own->Owner(), body ? body->Owner() : nullptr};
      if (recipients[1] == recipients[0]) recipients[1].Reset();
      bool over = false;  // a callback destroyed either collider: the event is over
      uint8_t stayCall = e.trigger ? Component::kTriggerStayCall : Component::kCollisionStayCall;
      for (const Ref<Object>& recipientRef : recipients) {
        if (over) break;
        Object* recipient = recipientRef.Get();
        if (!recipient) continue;
        // The recipient's components as they are now, by index into its live list: components
        // added by a callback wait for the next event, and the list is read afresh each time.
        // Objects and components are destroyed at the end of the frame, never in a callback;
        // only colliders may go meanwhile (disabled), and then the handles are looked at again.
        size_t count = recipient->Components().size();
        uint64_t teardowns = s.colliderTeardowns;
        for (size_t i = 0; i < count; ++i) {
          const auto& list = recipient->Components();
          if (i >= list.size()) break;
          Component* component = list[i].get();
          if (component->IsDestroyed() || !component->Enabled()) continue;
          // Stay comes every step for every touching pair: only to the types that override it.
          if (e.kind == ContactKind::Stay && !(component->FramePhases() & stayCall)) continue;
          if (e.trigger) {
            if (e.kind == ContactKind::Enter)
              component->OnTriggerEnter(other);
            else if (e.kind == ContactKind::Stay)
              component->OnTriggerStay(other);
            else
              component->OnTriggerExit(other);
          } else {
            if (e.kind == ContactKind::Enter)
              component->OnCollisionEnter(collision);
            else if (e.kind == ContactKind::Stay)
              component->OnCollisionStay(collision);
            else
              component->OnCollisionExit(collision);
          }
          if (s.colliderTeardowns != teardowns) {
            teardowns = s.colliderTeardowns;
            if (!e.a || !e.b) {
              over = true;
              break;
            }
            if (!recipientRef) break;
          }
        }
      }
      if (over) break;
    }
  }

  events.clear();

  for (const BreakEvent& b : breaks) {
    Joint* joint = b.joint.Get();
    if (!joint || !joint->Owner()) continue;
    components.clear();
    for (const auto& c : joint->Owner()->Components()) components.emplace_back(c.get(), c->LifeTokenPtr());
    for (auto& [component, token] : components) {
      auto alive = token.lock();
      if (alive && alive->alive && component->Enabled()) component->OnJointBreak(b.limit);
    }
  }
  components.clear();
  breaks.clear();
}

}  // namespace rf
