// How much faster than real time a campaign fight is simulated, headless, with the autoplay
// bot on map1 Normal level 1 from a fresh profile ("sim_seconds": simulated s per wall s).
//   BM_CampaignFight   in process, from the doors opening (OpenDoor) to the battle's end
//                      (OnEndGame); the scene load and the countdown before it are not timed
//   BM_CampaignFightBox2DBound  the same fight with a bare Box2D twin of its world stepped from
//                      the same state in every fixed step, where the fight's Box2D step begins
//                      (bench/BareTwin.h):
//                      "box2d_bound" is the rate bare Box2D alone would allow (simulated s per s
//                      of bare steps), "sim_seconds" the game's own rate with the twin's time
//                      taken out
//   BM_WholeProcess    the ragfight executable from exec to exit:
//                      ragfight --headless --scene Main --level map1/Normal/1 --autoplay --seconds 60
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "bench/BareTwin.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/shell/EventDispatcher.h"

namespace {

const bool kQuietAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;
constexpr int kFrameLimit = 60 * 120;  // a fight that never ends stops here

std::string FreshProfile(const char* name) {
  auto path = std::filesystem::temp_directory_path() / name;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  return path.string();
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void RunFight(benchmark::State& state, bool twin) {
  rf::Log::SetConsoleEnabled(false);
  double simulated = 0;
  double wall = 0;
  double bare = 0;
  bool ended = true;
  for (auto _ : state) {
    app::CommandLine options;
    options.headless = true;
    options.seed = 1;
    options.autoplay = true;
    options.scene = "Main";
    options.level = "map1/Normal/1";
    options.profilePath = FreshProfile("ragfight-bench-campaign.db");
    app::GameSession session;
    std::string error;
    if (!session.Start(options, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    session.StepFrames(1);  // the scene comes in
    bool open = false;
    bool over = false;
    {
      rf::Connection onOpen =
          game::EventDispatcher::Listen(game::EventID::OpenDoor, [&](auto&) { open = true; });
      rf::Connection onEnd =
          game::EventDispatcher::Listen(game::EventID::OnEndGame, [&](auto&) { over = true; });
      int frames = 0;
      while (!open && frames < kFrameLimit) session.StepFrames(1), ++frames;
      std::unique_ptr<bench::BareTwin> bareTwin;
      double aside = 0;  // the twin's time, not the game's
      if (twin) {
        bareTwin = std::make_unique<bench::BareTwin>(*rf::PhysicsWorld::Instance().NativeWorld());
        // Synced where the fight's own Box2D step begins, so the twin solves the same scene.
        rf::PhysicsWorld::Instance().SetBeforeNativeStep([&](float seconds) {
          auto t0 = std::chrono::steady_clock::now();
          bareTwin->Sync();
          auto t1 = std::chrono::steady_clock::now();
          bareTwin->Step(seconds);
          auto t2 = std::chrono::steady_clock::now();
          aside += Seconds(t2 - t0);
          bare += Seconds(t2 - t1);
        });
      }
      auto start = std::chrono::steady_clock::now();
      int fight = 0;
      while (!over && fight < kFrameLimit) session.StepFrames(1), ++fight;
      double seconds = Seconds(std::chrono::steady_clock::now() - start) - aside;
      if (twin) rf::PhysicsWorld::Instance().SetBeforeNativeStep(nullptr);
      state.SetIterationTime(seconds);
      wall += seconds;
      simulated += fight * app::GameSession::kHeadlessFrameSeconds;
      ended = ended && over;
    }
    session.Stop();
  }
  if (!ended) state.SkipWithError("the fight did not end");
  state.counters["sim_seconds"] = wall > 0 ? simulated / wall : 0;
  state.counters["fight_s"] = simulated / static_cast<double>(state.iterations());
  if (twin) state.counters["box2d_bound"] = bare > 0 ? simulated / bare : 0;
}

void BM_CampaignFight(benchmark::State& state) { RunFight(state, false); }
BENCHMARK(BM_CampaignFight)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CampaignFightBox2DBound(benchmark::State& state) { RunFight(state, true); }
BENCHMARK(BM_CampaignFightBox2DBound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WholeProcess(benchmark::State& state) {
  constexpr double kSeconds = 60;
  std::string profile = FreshProfile("ragfight-bench-process.db");
  double wall = 0;
  for (auto _ : state) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(profile + suffix);
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
      execl(RAGFIGHT_BINARY, "ragfight", "--headless", "--scene", "Main", "--level", "map1/Normal/1",
            "--autoplay", "--seconds", "60", "--profile", profile.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("ragfight failed");
      return;
    }
    state.SetIterationTime(seconds);
    wall += seconds;
  }
  state.counters["sim_seconds"] = wall > 0 ? kSeconds * static_cast<double>(state.iterations()) / wall : 0;
}
BENCHMARK(BM_WholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
