// Headless start-up: from a new session to the first scene the rules choose (the tutorial
// fight on a fresh profile), through the loading scene's 0.8 s wait and the background load.
// Compared in the same run with the bare frame loop over an empty scene, so the ratio shows
// what the game adds on top of the engine.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {

std::string FreshProfile() {
  auto path = std::filesystem::temp_directory_path() / "ragfight-bench-startup.db";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  return path.string();
}

void BM_StartupToFirstScene(benchmark::State& state) {
  rf::Log::SetConsoleEnabled(false);
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app::CommandLine options;
    options.headless = true;
    options.seed = 1;
    options.profilePath = FreshProfile();
    app::GameSession session;
    state.ResumeTiming();
    std::string error;
    session.Start(options, error);
    frames = 0;
    while (rf::SceneManager::ActiveScene()->Name() != "Main" && frames < 1000) {
      session.StepFrames(1);
      ++frames;
    }
    state.PauseTiming();
    session.Stop();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToFirstScene)->Unit(benchmark::kMillisecond);

void BM_BareFramesOfTheSameCount(benchmark::State& state) {
  for (auto _ : state) {
    rf::Engine::Reset();
    rf::SceneManager::Persistent().CreateObject("empty");
    for (int i = 0; i < 67; ++i) rf::Engine::Tick(1.0 / 60);
  }
  rf::Engine::Reset();
}
BENCHMARK(BM_BareFramesOfTheSameCount)->Unit(benchmark::kMillisecond);

}  // namespace
