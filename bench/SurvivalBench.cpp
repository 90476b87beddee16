// Survival at its fullest: the survival scene with the player and ten enemies fighting (the
// run's whole frame of 0.02 s of game time: HUD, AI, the bot, the pit keeper, the bridge's
// step), against a bare Box2D twin of the same bodies and joints stepped the same way.
//   BM_SurvivalStep / BM_SurvivalBareStep   read the "step" counters (seconds per step)
// and the peak memory of a whole headless survival run with the bot:
//   BM_SurvivalRunPeakMemory                "peak_rss_mb" (the process's resident peak)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "bench/BareTwin.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRouter.h"
#include "game/fighter/BadLogic.h"
#include "game/survival/SurvivalManager.h"
#include "game/survival/SurvivalSpawn.h"

namespace {

const bool kQuietAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

constexpr int kStepsPerRun = 100;
constexpr float kStep = 0.02f;

std::string ProfilePath() {
  static const std::string path = [] {
    std::string p = "/tmp/ragfight_survival_bench_" + std::to_string(getpid()) + ".db";
    std::remove(p.c_str());
    rf::PrefsStore::Open(p)->SetInt("ModeUnlocked_Survival", 1);
    return p;
  }();
  return path;
}

void Frame(app::GameSession& session) {
  rf::Input::BeginFrame();
  rf::UiRouter::Process();
  session.StepFrames(1);
}

// A survival run with the bot, filled up to ten enemies.
bool StartFullRun(app::GameSession& session) {
  rf::Log::SetConsoleEnabled(false);
  app::CommandLine options;
  options.headless = true;
  options.profilePath = ProfilePath();
  options.seed = 3;
  options.autoplay = true;
  options.scene = "Survival";
  std::string error;
  if (!session.Start(options, error)) return false;
  for (int i = 0; i < 600 && !game::BadLogic::bReady; ++i) Frame(session);
  game::SurvivalManager* manager = game::SurvivalManager::Instance();
  if (!manager || !manager->survivalSpawn) return false;
  manager->survivalSpawn->countTurn = 3;
  for (int k = 0; manager->countEnemy < 10 && k < 600; ++k) {
    if (!manager->survivalSpawn->bCreating)
      manager->survivalSpawn->RequestEnemy("C" + std::to_string(k % 17 + 1));
    Frame(session);
  }
  return manager->countEnemy == 10;
}

void Report(benchmark::State& state) {
  double steps = static_cast<double>(state.iterations()) * kStepsPerRun;
  state.counters["step"] =
      benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["fighters"] = 11;
}

void BM_SurvivalStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<app::GameSession>();
    if (!StartFullRun(*session)) {
      state.SkipWithError("the run did not fill up");
      break;
    }
    state.ResumeTiming();
    // Frames of exactly one fixed step each.
    for (int i = 0; i < kStepsPerRun; ++i) session->Tick(kStep);
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  Report(state);
}
BENCHMARK(BM_SurvivalStep)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SurvivalBareStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<app::GameSession>();
    if (!StartFullRun(*session)) {
      state.SkipWithError("the run did not fill up");
      break;
    }
    auto twin = std::make_unique<bench::BareTwin>(*rf::PhysicsWorld::Instance().NativeWorld());
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) twin->Step(kStep);
    state.PauseTiming();
    twin.reset();
    session.reset();
    state.ResumeTiming();
  }
  Report(state);
}
BENCHMARK(BM_SurvivalBareStep)->Iterations(5)->Unit(benchmark::kMillisecond);

// Ten minutes of headless survival with the bot: runs back to back through the entry screen.
void BM_SurvivalRunPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    app::GameSession session;
    app::CommandLine options;
    options.headless = true;
    options.profilePath = ProfilePath();
    options.seed = 4;
    options.autoplay = true;
    options.scene = "Survival";
    std::string error;
    if (!session.Start(options, error)) {
      state.SkipWithError("no session");
      break;
    }
    for (int i = 0; i < 60 * 600; ++i) Frame(session);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SurvivalRunPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
