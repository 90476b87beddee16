/*
 * Runs many fights in parallel and writes the balance report. RunSimTool parses the options, cuts
 * the work into units and lets worker threads take them one by one; each unit has its own profile
 * file, on which its fights run in order as child processes. Rows and problems are gathered under
 * one mutex and read without it once the threads are joined. The exit status is 2 for bad
 * arguments, 1 when a folder or file could not be written or a fight went wrong, else 0.
 */
#include "app/SimTool.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/SimFight.h"
#include "app/SimOptions.h"
#include "app/SimReport.h"
#include "app/SimUpgrades.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace app::sim {
namespace {

namespace fs = std::filesystem;

// A player who loses a level tries it again this many times in all before going on.
constexpr int kEarnedAttempts = 3;

// Work one thread does in order: a single fight, or a whole campaign walk with earned upgrades.
struct WorkUnit {
  std::string hero;
  int seed = 1;
  std::vector<LevelChoice> levels;
};

std::string ExecutablePath(const char* argv0) {
  std::error_code error;
  // The link names the running binary whatever the current folder or PATH is. If it cannot be
  // read, argv0 is used as given.
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string(argv0) : self.string();
}

class Progress {
 public:
  Progress(std::ostream& err, int total) : err_(err), total_(total), start_(Clock::now()), tty_(isatty(2)) {}

  void FightDone(bool win) {
    std::lock_guard<std::mutex> guard(lock_);
    ++done_;
    wins_ += win ? 1 : 0;
    // total_ counts one fight per level, so retries under earned upgrades can push done_ past it;
    // the percentage is therefore capped at 100 and the fights left are kept from going below 0.
    int percent = total_ > 0 ? std::min(100, 100 * done_ / total_) : 100;
    // Away from a terminal a line is printed only after a gain of 10 points or when done_ equals
    // total_. lastPercent_ starts at -10 so that the first fight prints even at 0%.
    if (!tty_ && percent < lastPercent_ + 10 && done_ != total_) return;
    lastPercent_ = percent;
    double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    double rate = seconds > 0 ? done_ / seconds : 0;
    // 200 fights to go at 2.5 per second give 80, shown as 1m20s.
    int left = rate > 0 ? static_cast<int>(std::max(0, total_ - done_) / rate) : 0;
    constexpr int kWidth = 30;
    int filled = kWidth * percent / 100;
    char line[200];
    std::snprintf(line, sizeof line, "[%s%s] %d/%d fights, %d won, %.1f fights/s, about %dm%02ds left",
                  std::string(static_cast<size_t>(filled), '#').c_str(),
                  std::string(static_cast<size_t>(kWidth - filled), '.').c_str(), done_, total_, wins_, rate,
                  left / 60, left % 60);
    err_ << (tty_ ? "\r" : "") << line << (tty_ ? "" : "\n") << std::flush;
  }
  void Finish() {
    if (tty_) err_ << "\n";
  }
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  std::ostream& err_;
  std::mutex lock_;
  int total_ = 0, done_ = 0, wins_ = 0, lastPercent_ = -10;
  Clock::time_point start_;
  bool tty_;
};

}  // namespace

int RunSimTool(const std::vector<std::string>& args, const char* argv0, std::ostream& out,
               std::ostream& err) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    out << SimUsage();
    return 0;
  }
  std::string error;
  auto parsed = ParseSimOptions(args, error);
  if (!parsed) {
    err << "ragfight sim: " << error << "\n" << SimUsage();
    return 2;
  }
  SimOptions options = *parsed;
  // hardware_concurrency may return 0 when it cannot tell, hence at least 1.
  if (options.jobs == 0) options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  rf::Log::SetConsoleLevel(rf::LogLevel::Error);

  std::error_code fsError;
  fs::path outDir(options.outDir);
  fs::path work = outDir / "work";
  fs::create_directories(work, fsError);
  if (fsError) {
    err << "ragfight sim: cannot make the folder " << work.string() << ": " << fsError.message() << "\n";
    return 1;
  }
  const std::string executable = ExecutablePath(argv0);
  const Upgrades upgrades(game::GoldGemUpgradeData::Load());

  std::vector<WorkUnit> units;
  for (const std::string& hero : options.heroes) {
    for (int seed = 1; seed <= options.seeds; ++seed) {
      // Earned levels depend on one another through the gold and stats in the profile, so they
      // stay in one unit on one thread. Otherwise each level gets its own unit, and with it its
      // own profile.
      if (options.upgrades == UpgradePolicy::Earned) {
        units.push_back({hero, seed, options.levels});
      } else {
        for (const LevelChoice& level : options.levels) units.push_back({hero, seed, {level}});
      }
    }
  }
  const int total = static_cast<int>(options.levels.size() * options.heroes.size()) * options.seeds;

  std::vector<FightRow> rows;
  std::vector<std::string> problems;
  std::mutex rowsLock;
  // Hands out unit indexes; fightNumber gives each trace file a name no other fight in this run
  // has.
  std::atomic<size_t> next{0};
  std::atomic<int> fightNumber{0};
  Progress progress(err, total);

  // The profile is closed while the fight's process plays on it.
  auto statLevels = [&](const fs::path& profilePath, const std::string& hero) {
    auto profile = rf::PrefsStore::Open(profilePath.string());
    return profile ? StatLevelsText(upgrades.Read(*profile, hero)) : std::string("?");
  };
  auto play = [&](const WorkUnit& unit, const fs::path& profilePath, const LevelChoice& level) {
    int id = ++fightNumber;
    FightSpec spec{level, unit.hero, unit.seed, profilePath.string(),
                   (work / ("fight" + std::to_string(id) + ".jsonl")).string()};
    FightRow row{level, unit.hero, statLevels(profilePath, unit.hero), unit.seed, {}};
    // Runs outside the lock, or the fights would take turns.
    row.result = RunFight(executable, spec, options);
    if (!options.keepTraces) fs::remove(spec.tracePath, fsError);
    std::lock_guard<std::mutex> guard(rowsLock);
    // A fight that went wrong is noted here and still adds its row below, so it counts in the
    // table, as a loss if no result was read.
    if (!row.result.failure.empty() || !row.result.ended) {
      problems.push_back(level.LevelArg() + " " + unit.hero + " seed " + std::to_string(unit.seed) + ": " +
                         (row.result.failure.empty() ? "the battle never ended" : row.result.failure));
    }
    rows.push_back(row);
    return row.result;
  };

  auto worker = [&] {
    // next++ is atomic, so no two threads get the same unit. A thread stops at the first index
    // past the end.
    for (size_t i = next++; i < units.size(); i = next++) {
      const WorkUnit& unit = units[i];
      fs::path profilePath = work / ("profile" + std::to_string(i) + ".db");
      fs::remove(profilePath, fsError);
      {
        auto profile = rf::PrefsStore::Open(profilePath.string());
        if (!profile) {
          std::lock_guard<std::mutex> guard(rowsLock);
          problems.push_back("cannot make the profile " + profilePath.string());
          continue;
        }
        if (options.upgrades == UpgradePolicy::Fixed)
          upgrades.SetAll(*profile, unit.hero, options.fixedLevel);
        profile.reset();  // the fight's process owns the file while it plays
      }
      const int attempts = options.upgrades == UpgradePolicy::Earned ? kEarnedAttempts : 1;
      for (const LevelChoice& level : unit.levels) {
        for (int attempt = 1; attempt <= attempts; ++attempt) {
          FightResult result = play(unit, profilePath, level);
          if (options.upgrades == UpgradePolicy::Earned) {
            // RunFight has waited for the child, so the profile is no longer in use by it. This
            // step runs after a loss too, so the next attempt may start with higher stats.
            if (auto profile = rf::PrefsStore::Open(profilePath.string()))
              upgrades.SpendGold(*profile, unit.hero);
          }
          progress.FightDone(result.win);
          if (result.win) break;
        }
      }
      // Profiles go even with --keep-traces, which spares only the traces and their folder.
      for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(profilePath.string() + suffix, fsError);
    }
  };
  std::vector<std::thread> threads;
  // No more threads than units: 256 jobs for 15 units start 15.
  for (int t = 0; t < std::min<int>(options.jobs, static_cast<int>(units.size())); ++t)
    threads.emplace_back(worker);
  for (std::thread& thread : threads) thread.join();
  progress.Finish();

  // Rows arrive in the order the fights finish. Heroes compare as text, so C10 stands before C2.
  std::sort(rows.begin(), rows.end(), [](const FightRow& a, const FightRow& b) {
    return std::tie(a.level.modeIndex, a.level.map, a.level.level, a.hero, a.seed) <
           std::tie(b.level.modeIndex, b.level.map, b.level.level, b.hero, b.seed);
  });
  int status = 0;
  fs::path csv = outDir / "fights.csv", png = outDir / "winrate.png";
  // A failed write sets the status but does not stop the image or the summary.
  if (!WriteCsv(csv.string(), rows)) {
    err << "ragfight sim: cannot write " << csv.string() << "\n";
    status = 1;
  }
  WinTable table = Tabulate(rows);
  if (!WriteHeatMap(png.string(), table)) {
    err << "ragfight sim: cannot write " << png.string() << "\n";
    status = 1;
  }
  // fs::remove deletes a folder only when it is empty, so leftover files keep it in place.
  if (!options.keepTraces) fs::remove(work, fsError);
  PrintSummary(out, table);
  out << rows.size() << " fights in " << std::lround(progress.Seconds()) << " s with " << options.jobs
      << " jobs; " << csv.string() << ", " << png.string() << "\n";
  if (!problems.empty()) {
    status = 1;
    err << problems.size() << " fights went wrong:\n";
    // At most 20 problems are listed; the count printed before them is the full number.
    for (size_t i = 0; i < problems.size() && i < 20; ++i) err << "  " << problems[i] << "\n";
  }
  return status;
}

}  // namespace app::sim
