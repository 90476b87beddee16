// A campaign battle played by the autoplay bot, headless: map1 Normal level 1 from a fresh
// profile, from the scene load through the countdown and the fight. The "sim_seconds" counter is
// a rate: simulated seconds per wall-clock second (how much faster than real time a balance
// tool or a test can play). The practice arena with one dummy and the same frame count stands
// beside it, so the ratio shows what the campaign's services add to a fight.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameSession.h"
#include "engine/core/Log.h"

namespace {

const bool kQuietAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;
constexpr int kFrames = 60 * 40;  // 40 simulated seconds: the countdown and most of a fight

std::string FreshProfile() {
  auto path = std::filesystem::temp_directory_path() / "ragfight-bench-battle.db";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  return path.string();
}

void Run(benchmark::State& state, const char* scene, const char* level) {
  rf::Log::SetConsoleEnabled(false);
  for (auto _ : state) {
    state.PauseTiming();
    app::CommandLine options;
    options.headless = true;
    options.seed = 1;
    options.autoplay = true;
    options.scene = scene;
    options.level = level;
    options.profilePath = FreshProfile();
    app::GameSession session;
    std::string error;
    session.Start(options, error);
    state.ResumeTiming();
    session.StepFrames(kFrames);
    state.PauseTiming();
    session.Stop();
    state.ResumeTiming();
  }
  state.counters["sim_seconds"] =
      benchmark::Counter(static_cast<double>(kFrames) / 60.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

void BM_CampaignBattleAutoplay(benchmark::State& state) { Run(state, "Main", "map1/Normal/1"); }
BENCHMARK(BM_CampaignBattleAutoplay)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PracticeArenaSameFrames(benchmark::State& state) { Run(state, "Practice", ""); }
BENCHMARK(BM_PracticeArenaSameFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
