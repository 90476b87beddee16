// The cost of a fight step against bare Box2D. The practice arena holds the hero and the
// enemies, placed where the campaign's spawner brings them in (its spawn points in turn, the
// hero at the campaign's start), and the fight is on: the enemies walk in and strike. Each
// step is one whole engine frame of 0.02 s (every component's Update, the fixed step with the
// bridge's bookkeeping and the blows, LateUpdate), timed against a bare Box2D twin of the same
// bodies and joints, stepped from the same state in the same iteration (bench/BareTwin.h):
// the twin is synced where the fight's Box2D step begins (the frame's code has moved, driven
// and teleported the bodies; only forces added with AddForce do not carry over), and stepped
// there on even steps, after the frame on odd ones, so neither side always runs first; the
// twin's time inside the frame is taken out of the frame's.
//   BM_FightStep/N        "ratio": frame time / bare step time, each step taken at the least
//                         time any run gave it (every run replays the same fight, and a busy
//                         machine only ever adds time); "ratio_sum": the same from plain sums;
//                         "ratio_own": frame time / the time Box2D itself reports for the
//                         fight's own step in that frame; "twin_own": bare twin / that time,
//                         near 1 when the twin solves what the fight's world solves;
//                         "step", "bare": least seconds per step
//   BM_FightAllocations   heap allocations per physics step (and per frame) in a steady fight
// Each run starts from a fresh scene and takes 100 steps. No sound device is opened, as in
// every headless run.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BareTwin.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "game/battle/MainBattle.h"
#include "game/battle/PracticeArena.h"
#include "game/boot/GameSetup.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/AudioManager.h"

namespace {

// Benchmarks never need a sound device.
const bool kQuietAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

constexpr int kStepsPerRun = 100;
constexpr float kStep = 0.02f;

std::unique_ptr<rf::PrefsStore> gProfile;

void BuildFight(int fighters) {
  rf::Log::SetConsoleEnabled(false);
  rf::AudioSystem::SetDeviceAllowed(false);
  rf::Engine::Reset();
  game::ResetProcessState();
  if (!gProfile) gProfile = rf::PrefsStore::OpenInMemory();
  rf::Prefs::SetCurrent(gProfile.get());
  game::RegisterFighters();
  game::ArenaOptions options;
  options.hud = false;
  options.respawn = false;
  options.playerX = game::MainBattle::kPlayerX;
  // Each enemy stands on the ground as the spawner stands them (PracticeArena::SpawnFighter), in
  // a row on the spawner's side, 2.1 m apart from near its farthest point towards the hero; past
  // ten a second row stands in the gaps. (All at the spawner's three points they would stand in
  // one another, and the step would measure Box2D pulling a pile apart, not a fight.)
  std::vector<float> x;
  for (int i = 0; i < fighters - 1; ++i)
    x.push_back(15.5f - 2.1f * static_cast<float>(i % 10) - (i / 10 % 2 ? 1.05f : 0));
  options.enemyX = x;
  game::PracticeArena::Build(rf::SceneManager::Persistent(), options);
  // A fight is never the first thing a process plays a sound for (the menu's buttons, the
  // battle's music and countdown come first): the sound manager is there, its table read,
  // before the first blow.
  game::AudioManager::Instance();
  rf::Engine::Tick(kStep);  // everything wakes and starts
  game::BadLogic::bReady = true;
}

void TearDown() {
  rf::Engine::Reset();
  game::ResetProcessState();
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double TimeFrame() {
  auto t0 = std::chrono::steady_clock::now();
  rf::Engine::Tick(kStep);
  return Seconds(std::chrono::steady_clock::now() - t0);
}

double TimeBare(bench::BareTwin& bare) {
  auto t0 = std::chrono::steady_clock::now();
  bare.Step(kStep);
  return Seconds(std::chrono::steady_clock::now() - t0);
}

double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

void BM_FightStep(benchmark::State& state) {
  int fighters = static_cast<int>(state.range(0));
  constexpr double kNone = std::numeric_limits<double>::infinity();
  std::vector<double> frameLeast(kStepsPerRun, kNone);
  std::vector<double> bareLeast(kStepsPerRun, kNone);
  double frameSeconds = 0;
  double bareSeconds = 0;
  double ownSeconds = 0;  // what Box2D measured of the fight's own steps
  bool oneStepPerFrame = true;
  for (auto _ : state) {
    BuildFight(fighters);
    b2World& world = *rf::PhysicsWorld::Instance().NativeWorld();
    bench::BareTwin bare(world);
    double frames = 0;
    for (int i = 0; i < kStepsPerRun; ++i) {
      // The twin starts the step where the fight's Box2D world starts it: after the frame's code
      // moved, drove and teleported the bodies. Its sync, and its step on even steps, happen
      // inside the frame and are taken out of the frame's time.
      double twin = 0;
      double aside = 0;
      int nativeSteps = 0;
      rf::PhysicsWorld::Instance().SetBeforeNativeStep([&](float) {
        auto t0 = std::chrono::steady_clock::now();
        bare.Sync();
        if (i % 2 == 0) twin = TimeBare(bare);
        ++nativeSteps;
        aside += Seconds(std::chrono::steady_clock::now() - t0);
      });
      double frame = TimeFrame() - aside;
      if (i % 2 == 1) twin = TimeBare(bare);
      oneStepPerFrame = oneStepPerFrame && nativeSteps == 1;
      frameLeast[i] = std::min(frameLeast[i], frame);
      bareLeast[i] = std::min(bareLeast[i], twin);
      frames += frame;
      bareSeconds += twin;
      ownSeconds += world.GetProfile().step / 1000.0;
    }
    frameSeconds += frames;
    state.SetIterationTime(frames);
  }
  if (!oneStepPerFrame) state.SkipWithError("a frame did not take exactly one physics step");
  TearDown();
  double least = Sum(frameLeast);
  double bareLeastSum = Sum(bareLeast);
  state.counters["ratio"] = bareLeastSum > 0 ? least / bareLeastSum : 0;
  state.counters["ratio_sum"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
  state.counters["ratio_own"] = ownSeconds > 0 ? frameSeconds / ownSeconds : 0;
  state.counters["twin_own"] = ownSeconds > 0 ? bareSeconds / ownSeconds : 0;
  state.counters["step"] = least / kStepsPerRun;
  state.counters["bare"] = bareLeastSum / kStepsPerRun;
  state.counters["fighters"] = fighters;
}
BENCHMARK(BM_FightStep)->Arg(1)->Arg(2)->Arg(5)->Arg(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// Heap allocations in a steady fight: the physics step (the bridge and everything its contact
// and break callbacks do) and the whole frame, after a second of fighting to warm the buffers.
void BM_FightAllocations(benchmark::State& state) {
  int fighters = static_cast<int>(state.range(0));
  uint64_t inSteps = 0;
  uint64_t inFrames = 0;
  for (auto _ : state) {
    BuildFight(fighters);
    for (int i = 0; i < 50; ++i) rf::Engine::Tick(kStep);
    uint64_t stepCount = 0;
    rf::Engine::SetPhysicsStep([&stepCount](float seconds) {
      uint64_t before = bench::AllocationCounter::Total();
      {
        bench::AllocationCounter counting;
        rf::PhysicsWorld::Instance().Step(seconds);
      }
      stepCount += bench::AllocationCounter::Total() - before;
    });
    uint64_t before = bench::AllocationCounter::Total();
    {
      bench::AllocationCounter counting;
      for (int i = 0; i < kStepsPerRun; ++i) rf::Engine::Tick(kStep);
    }
    inFrames += bench::AllocationCounter::Total() - before;
    inSteps += stepCount;
    rf::PhysicsWorld::Reset();
  }
  TearDown();
  double steps = static_cast<double>(state.iterations()) * kStepsPerRun;
  state.counters["allocs_per_step"] = static_cast<double>(inSteps) / steps;
  state.counters["allocs_per_frame"] = static_cast<double>(inFrames) / steps;
  state.counters["fighters"] = fighters;
}
BENCHMARK(BM_FightAllocations)->Arg(22)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
