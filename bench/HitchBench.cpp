// The longest frame of a start against the median frame of the fight: a fresh profile from the
// loading scene through the first-fight tutorial to the doors opening (OpenDoor), then five
// seconds of fighting, with the autoplay bot. Every frame is timed; "ratio" is the longest
// frame of the whole run over the median frame after the doors opened ("longest_ms",
// "median_ms"; "longest_at" the frame number). Clips are dropped from memory before each run,
// so every run loads its sounds as a first launch does.
//   BM_StartHitch/0   the simulation alone (headless frames)
//   BM_StartHitch/1   each frame also drawn by the software renderer at 1280x720, as a window
//                     draws (a frame at whose end a scene comes in keeps the last picture)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessFrontEnd.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/shell/EventDispatcher.h"

namespace {

const bool kQuietAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;
constexpr int kFrameLimit = 60 * 60;
constexpr int kFightFrames = 60 * 5;

std::string FreshProfile() {
  auto path = std::filesystem::temp_directory_path() / "ragfight-bench-hitch.db";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  return path.string();
}

void BM_StartHitch(benchmark::State& state) {
  rf::Log::SetConsoleEnabled(false);
  bool draw = state.range(0) != 0;
  double ratioSum = 0;
  double longestSum = 0;
  double medianSum = 0;
  int longestAt = 0;
  for (auto _ : state) {
    rf::AudioClip::ClearCache();
    app::HeadlessFrontEnd frontEnd;
    frontEnd.Open();
    frontEnd.SetRenderEveryFrame(draw);  // drawn as a window draws, frame by frame
    app::CommandLine options;
    options.headless = true;
    options.seed = 1;
    options.autoplay = true;
    options.profilePath = FreshProfile();
    app::GameSession session;
    std::string error;
    if (!session.Start(options, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    std::vector<double> before;
    std::vector<double> fight;
    bool open = false;
    rf::Connection onOpen;
    auto frame = [&] {
      auto t0 = std::chrono::steady_clock::now();
      frontEnd.PumpEvents();
      session.StepFrames(1);
      frontEnd.RenderFrame();
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    before.push_back(frame());  // the first scene comes in; the bus exists from here on
    onOpen = game::EventDispatcher::Listen(game::EventID::OpenDoor, [&](auto&) { open = true; });
    while (!open && static_cast<int>(before.size()) < kFrameLimit) before.push_back(frame());
    while (open && static_cast<int>(fight.size()) < kFightFrames) fight.push_back(frame());
    onOpen.Disconnect();
    session.Stop();
    if (fight.empty()) {
      state.SkipWithError("the doors never opened");
      return;
    }
    std::vector<double> all = before;
    all.insert(all.end(), fight.begin(), fight.end());
    auto longest = std::max_element(all.begin(), all.end());
    std::nth_element(fight.begin(), fight.begin() + static_cast<long>(fight.size() / 2), fight.end());
    double median = fight[fight.size() / 2];
    ratioSum += *longest / median;
    longestSum += *longest;
    medianSum += median;
    longestAt = static_cast<int>(longest - all.begin()) + 1;
    state.SetIterationTime(*longest);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["ratio"] = ratioSum / n;
  state.counters["longest_ms"] = 1000 * longestSum / n;
  state.counters["median_ms"] = 1000 * medianSum / n;
  state.counters["longest_at"] = longestAt;
}
BENCHMARK(BM_StartHitch)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
