// The cost of a fight step: one fixed step of the practice scene (a whole engine frame of
// 0.02 s: every fighter component, the bridge's step with its contact and break bookkeeping, the
// blows) with 2 and with 11 fighters, against a bare Box2D world holding the same bodies,
// shapes, filters and joints, stepped the same way (same step, same iterations, every body kept
// awake as the fighters' motors keep theirs).
//   BM_PracticeStep / BM_BareFighterStep             the full step against the bare one
//   (BM_PracticeStep - BM_PracticeFrameWithoutStep)  the fixed step alone: the frame's passes
//     / BM_BareFighterStep                            over the components taken out
// Read the "step" counters (seconds per step) at the same fighter count.
//
// Each run starts from a fresh scene and takes 100 steps, so both worlds stay close to the
// standing pose they were built in.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <cstdlib>

#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "game/battle/PracticeArena.h"
#include "game/boot/GameSetup.h"

namespace {

// Benchmarks never need a sound device.
const bool kQuietAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

constexpr int kStepsPerRun = 100;
constexpr float kStep = 0.02f;

std::unique_ptr<rf::PrefsStore> gProfile;

void BuildPractice(int fighters) {
  rf::Log::SetConsoleEnabled(false);
  rf::Engine::Reset();
  game::ResetProcessState();
  if (!gProfile) gProfile = rf::PrefsStore::OpenInMemory();
  rf::Prefs::SetCurrent(gProfile.get());
  game::RegisterFighters();
  game::ArenaOptions options;
  options.enemies = fighters - 1;
  options.hud = false;
  options.respawn = false;
  game::PracticeArena::Build(rf::SceneManager::Persistent(), options);
  rf::Engine::Tick(kStep);  // everything wakes and starts
}

// Box2D's own filter decides in the bare world: the layer matrix becomes category and mask
// bits (a fight uses fewer than 16 layers), the groups stay.
b2Filter BareFilter(b2Fixture& f) {
  auto* collider = reinterpret_cast<const rf::Collider*>(f.GetUserData().pointer);
  int layer = collider ? collider->FilterLayer() : 0;
  b2Filter filter = f.GetFilterData();
  filter.categoryBits = static_cast<uint16>(1u << (layer % 16));
  uint16 mask = 0;
  for (int other = 0; other < 16; ++other) {
    if (rf::PhysicsLayers::LayersCollide(layer, other)) mask = static_cast<uint16>(mask | (1u << other));
  }
  filter.maskBits = mask;
  return filter;
}

// The bridge's world copied body for body, fixture for fixture, joint for joint.
std::unique_ptr<b2World> CopyWorld(b2World& source) {
  auto world = std::make_unique<b2World>(source.GetGravity());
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
      fixture.shape = f->GetShape();
      fixture.density = f->GetDensity();
      fixture.friction = f->GetFriction();
      fixture.restitution = f->GetRestitution();
      fixture.isSensor = f->IsSensor();
      fixture.filter = BareFilter(*f);
      copy->CreateFixture(&fixture);
    }
    if (b->GetType() == b2_dynamicBody) {
      b2MassData mass;
      b->GetMassData(&mass);
      copy->SetMassData(&mass);
    }
    copies[b] = copy;
  }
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
      def.referenceAngle = r->GetReferenceAngle();
      def.enableLimit = r->IsLimitEnabled();
      def.lowerAngle = r->GetLowerLimit();
      def.upperAngle = r->GetUpperLimit();
      def.enableMotor = r->IsMotorEnabled();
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
      def.stiffness = w->GetStiffness();
      def.damping = w->GetDamping();
      def.collideConnected = w->GetCollideConnected();
      world->CreateJoint(&def);
    }
  }
  return world;
}

void Report(benchmark::State& state, int fighters) {
  double steps = static_cast<double>(state.iterations()) * kStepsPerRun;
  state.counters["step"] =
      benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["fighters"] = fighters;
  state.counters["bodies"] = fighters * 14;
}

void BM_PracticeStep(benchmark::State& state) {
  int fighters = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    BuildPractice(fighters);
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) rf::Engine::Tick(kStep);
  }
  rf::Engine::Reset();
  game::ResetProcessState();
  Report(state, fighters);
}
BENCHMARK(BM_PracticeStep)->Arg(2)->Arg(11)->Unit(benchmark::kMillisecond);

// The same frames with game time stopped: every per-frame pass over the components and no
// fixed step. BM_PracticeStep minus this is what the fixed step itself costs.
void BM_PracticeFrameWithoutStep(benchmark::State& state) {
  int fighters = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    BuildPractice(fighters);
    rf::Time::SetTimeScale(0);
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) rf::Engine::Tick(kStep);
  }
  rf::Engine::Reset();
  game::ResetProcessState();
  Report(state, fighters);
}
BENCHMARK(BM_PracticeFrameWithoutStep)->Arg(2)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_BareFighterStep(benchmark::State& state) {
  int fighters = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    BuildPractice(fighters);
    std::unique_ptr<b2World> world = CopyWorld(*rf::PhysicsWorld::Instance().NativeWorld());
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) {
      world->Step(kStep, rf::PhysicsWorld::kVelocityIterations, rf::PhysicsWorld::kPositionIterations);
    }
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  rf::Engine::Reset();
  game::ResetProcessState();
  Report(state, fighters);
}
BENCHMARK(BM_BareFighterStep)->Arg(2)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
