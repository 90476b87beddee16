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

#include "bench/BareWorld.h"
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
    std::unique_ptr<b2World> world = bench::CopyWorld(*rf::PhysicsWorld::Instance().NativeWorld());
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
