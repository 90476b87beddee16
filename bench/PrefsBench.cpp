// Profile writes: SetInt on a file-backed profile (each write an fsynced WAL commit) against the
// same store in memory, in one run so the two can be compared. The file lives in
// $RAGFIGHT_BENCH_DIR when set, else in the system's temporary folder (which must be a real
// disk, not tmpfs, for the numbers to mean anything).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// A handful of keys written in turn, as a battle's end writes gold, stars and progress.
const std::array<std::string, 8> kKeys{"COIN",
                                       "GEM",
                                       "PlayerExp",
                                       "Stamina",
                                       "StarLevel_3_map1_Normal",
                                       "CoinSpend",
                                       "TurnHigh",
                                       "ProcessingLevel_Player"};

void WriteInts(benchmark::State& state, rf::PrefsStore& store) {
  int i = 0;
  for (auto _ : state) {
    store.SetInt(kKeys[i % kKeys.size()], i);
    store.Save();
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ProfileSetIntFile(benchmark::State& state) {
  const char* dirFromEnv = std::getenv("RAGFIGHT_BENCH_DIR");
  fs::path dir = dirFromEnv && *dirFromEnv ? fs::path(dirFromEnv) : fs::temp_directory_path();
  fs::path folder = dir / ("ragfight-prefs-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  {
    std::unique_ptr<rf::PrefsStore> store = rf::PrefsStore::Open((folder / "profile.db").string());
    if (!store) {
      state.SkipWithError("cannot open the profile");
      return;
    }
    WriteInts(state, *store);
  }
  state.SetLabel(folder.parent_path().string());
  fs::remove_all(folder);
}
// Wall time: the cost of a durable write is waiting for the disk, not CPU.
BENCHMARK(BM_ProfileSetIntFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ProfileSetIntMemory(benchmark::State& state) {
  std::unique_ptr<rf::PrefsStore> store = rf::PrefsStore::OpenInMemory();
  WriteInts(state, *store);
}
BENCHMARK(BM_ProfileSetIntMemory)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
