// The cost of the physics bridge: the same jointed chains stepped through our components and
// through a bare Box2D world. Read the ratio of the "step" counters (seconds per step).
//
// The scene: 11 chains of 14 capsule links (154 bodies, like eleven ragdolls), each chain pinned
// to the world at one end, starting level at staggered heights, so the chains swing down through
// each other and pile onto a floor. A chain's own links never touch (one negative group each);
// hinges carry ragdoll-like limits. Every run starts from a fresh scene.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kChains = 11;
constexpr int kLinks = 14;
constexpr int kStepsPerRun = 100;
constexpr float kStep = 0.02f;
constexpr float kLinkLength = 0.45f;
constexpr float kLinkWidth = 0.12f;
constexpr float kSpacing = 0.4f;  // links overlap a little at the hinges
constexpr float kLimit = 60.0f;   // degrees either way

float ChainX(int chain) { return -3.0f + 0.3f * static_cast<float>(chain); }
float ChainY(int chain) { return 2.0f + 0.5f * static_cast<float>(chain); }

void BuildBridgeScene() {
  rf::Engine::Reset();
  rf::PhysicsWorld::Reset();
  rf::Scene& scene = rf::SceneManager::Persistent();
  rf::Object* floor = scene.CreateObject("floor");
  floor->SetPosition({0, -6});
  floor->AddComponent<rf::BoxCollider>(rf::Vec2{60, 1});
  for (int c = 0; c < kChains; ++c) {
    rf::Rigidbody* previous = nullptr;
    for (int i = 0; i < kLinks; ++i) {
      rf::Object* link = scene.CreateObject("link" + std::to_string(c) + "_" + std::to_string(i));
      link->SetPosition({ChainX(c) + kSpacing * static_cast<float>(i), ChainY(c)});
      auto* body = link->AddComponent<rf::Rigidbody>();
      body->SetCollisionGroup(-(c + 1));
      link->AddComponent<rf::CapsuleCollider>(rf::Vec2{kLinkLength, kLinkWidth},
                                              rf::CapsuleDirection::Horizontal);
      auto* hinge = link->AddComponent<rf::HingeJoint>();
      hinge->SetAnchor({-kSpacing / 2, 0});
      hinge->SetConnectedBody(previous);
      if (previous) {
        hinge->SetLimits(-kLimit, kLimit);
        hinge->SetUseLimits(true);
      }
      previous = body;
    }
  }
}

// The bare world: the same bodies, shapes (the bridge's capsule octagon), groups and joints.
std::unique_ptr<b2World> BuildBareWorld() {
  auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  b2BodyDef floorDef;
  floorDef.position.Set(0, -6);
  b2Body* floor = world->CreateBody(&floorDef);
  b2PolygonShape floorShape;
  floorShape.SetAsBox(30, 0.5f);
  b2FixtureDef floorFixture;
  floorFixture.shape = &floorShape;
  floorFixture.friction = 0.4f;
  floor->CreateFixture(&floorFixture);
  b2BodyDef groundDef;
  b2Body* ground = world->CreateBody(&groundDef);

  float r = kLinkWidth / 2;
  float h = kLinkLength / 2 - r;
  float t = r * (std::sqrt(2.0f) - 1.0f);
  b2Vec2 octagon[8] = {{-h - t, r}, {h + t, r},   {h + r, t},   {h + r, -t},
                       {h + t, -r}, {-h - t, -r}, {-h - r, -t}, {-h - r, t}};
  b2PolygonShape linkShape;
  linkShape.Set(octagon, 8);

  for (int c = 0; c < kChains; ++c) {
    b2Body* previous = nullptr;
    for (int i = 0; i < kLinks; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(ChainX(c) + kSpacing * static_cast<float>(i), ChainY(c));
      b2Body* body = world->CreateBody(&def);
      b2FixtureDef fixture;
      fixture.shape = &linkShape;
      fixture.density = 1;
      fixture.friction = 0.4f;
      fixture.filter.groupIndex = static_cast<int16>(-(c + 1));
      body->CreateFixture(&fixture);
      b2RevoluteJointDef joint;
      b2Body* other = previous ? previous : ground;
      b2Vec2 anchor = body->GetWorldPoint(b2Vec2(-kSpacing / 2, 0));
      joint.Initialize(other, body, anchor);
      if (previous) {
        joint.enableLimit = true;
        joint.lowerAngle = -kLimit * b2_pi / 180;
        joint.upperAngle = kLimit * b2_pi / 180;
      }
      world->CreateJoint(&joint);
      previous = body;
    }
  }
  return world;
}

void ReportSteps(benchmark::State& state) {
  double steps = static_cast<double>(state.iterations()) * kStepsPerRun;
  state.counters["step"] =
      benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bodies"] = kChains * kLinks;
}

void BM_BareBox2D(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<b2World> world = BuildBareWorld();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) {
      world->Step(kStep, rf::PhysicsWorld::kVelocityIterations, rf::PhysicsWorld::kPositionIterations);
    }
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  ReportSteps(state);
}
BENCHMARK(BM_BareBox2D)->Unit(benchmark::kMillisecond);

// The bridge alone: sync in, step, transforms out, break checks, contact delivery.
void BM_BridgeStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BuildBridgeScene();
    rf::PhysicsWorld& world = rf::PhysicsWorld::Instance();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) world.Step(kStep);
  }
  rf::Engine::Reset();  // after the timed loop
  rf::PhysicsWorld::Reset();
  ReportSteps(state);
}
BENCHMARK(BM_BridgeStep)->Unit(benchmark::kMillisecond);

// A whole engine frame per step (one fixed step of 0.02 s per 0.02 s frame): the bridge plus
// the frame loop's walk over every component.
void BM_BridgeEngineTick(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BuildBridgeScene();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) rf::Engine::Tick(kStep);
  }
  rf::Engine::Reset();  // after the timed loop
  rf::PhysicsWorld::Reset();
  ReportSteps(state);
}
BENCHMARK(BM_BridgeEngineTick)->Unit(benchmark::kMillisecond);

}  // namespace
