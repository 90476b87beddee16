// The game run as a player runs it, when the profile cannot be saved or the run is asked to stop:
// a read-only profile (the battle is played, the game says once that it cannot save, exits 3 and
// leaves the file byte-identical), and SIGTERM or SIGINT to a headless run (it stops after the
// running frame with the trace closed and the profile whole).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/prefs/PrefsStore.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::ReadFile;
using testsupport::RunGame;

int Count(const std::string& text, const std::string& fragment) {
  int count = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

TEST(ProfileFaultRun, AReadOnlyProfilePlaysTheBattleSaysOnceItCannotSaveAndExitsThree) {
  // Root writes any file: the run is held to file permissions as a player's would be.
  std::string asAUser;
  if (geteuid() == 0) {
    if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "running as root without setpriv";
    asAUser = "setpriv --bounding-set -dac_override,-dac_read_search,-fowner";
  }
  testsupport::TempDir dir;
  std::string profile = dir.File("p.db");
  { rf::PrefsStore::Open(profile)->SetInt("COIN", 123); }
  ASSERT_EQ(chmod(profile.c_str(), 0444), 0);
  const std::string before = ReadFile(profile);

  testsupport::GameRun run =
      RunGame("--headless --scene Main --level map1/Normal/1 --autoplay --battles 1 --seconds 30 --profile " +
                  profile + " --trace " + dir.File("t.jsonl"),
              asAUser);
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_EQ(Count(run.output, "\n"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "cannot save progress (the profile file is read-only)"), 1) << run.output;
  std::string trace = ReadFile(dir.File("t.jsonl"));
  EXPECT_EQ(Count(trace, "\"name\":\"OnEndGame\""), 1) << "the battle is played to its end";
  EXPECT_TRUE(ReadFile(profile) == before) << "the profile must stay byte-identical";
}

// Starts a long headless battle run in the background, its stderr in `output`; returns once its
// trace shows it under way (or -1).
pid_t StartLongRun(const testsupport::TempDir& dir, const std::string& trace, const std::string& output) {
  pid_t child = fork();
  if (child == 0) {
    if (!freopen(output.c_str(), "w", stderr)) _exit(126);
    execl(RAGFIGHT_BINARY, RAGFIGHT_BINARY, "--headless", "--scene", "Main", "--level", "map1/Normal/1",
          "--autoplay", "--seconds", "100000", "--profile", dir.File("p.db").c_str(), "--trace",
          trace.c_str(), nullptr);
    _exit(127);
  }
  for (int i = 0; i < 500 && ReadFile(trace).size() < 200; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ReadFile(trace).size() >= 200) return child;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return -1;
}

TEST(ProfileFaultRun, ASecondCopyOnTheSameProfileIsToldAtOnceAndSavesNothing) {
  testsupport::TempDir dir;
  pid_t first = StartLongRun(dir, dir.File("t.jsonl"), dir.File("out.txt"));
  ASSERT_GT(first, 0);
  testsupport::GameRun second = RunGame(
      "--headless --scene Main --level map1/Normal/1 --autoplay --seconds 30 --profile " + dir.File("p.db"));
  kill(first, SIGTERM);
  int status = 0;
  waitpid(first, &status, 0);
  EXPECT_EQ(second.status, 3) << second.output;
  EXPECT_EQ(Count(second.output, "\n"), 1) << second.output;
  EXPECT_EQ(Count(second.output, "open in another copy of the game"), 1) << second.output;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << "the first copy saves on";
}

struct StopCase {
  int signal;
  int status;
  const char* name;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopSignalRunTest : public testing::TestWithParam<StopCase> {};

TEST_P(StopSignalRunTest, AHeadlessRunStopsAfterTheFrameWithTheTraceClosedAndTheProfileWhole) {
  testsupport::TempDir dir;
  std::string trace = dir.File("t.jsonl");
  std::string output = dir.File("out.txt");
  pid_t child = StartLongRun(dir, trace, output);
  ASSERT_GT(child, 0) << "the run never started";
  kill(child, GetParam().signal);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of stopping";
  EXPECT_EQ(WEXITSTATUS(status), GetParam().status);
  EXPECT_NE(ReadFile(output).find(std::string("stopped by ") + GetParam().name), std::string::npos)
      << ReadFile(output);
  // Every trace line is whole JSON, the last one too.
  std::ifstream in(trace);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
  }
  EXPECT_GT(lines, 0);  // the run was under way: its trace had lines before the signal
  auto store = rf::PrefsStore::Open(dir.File("p.db"));
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->HasKey("DayCount"));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalRunTest,
                         testing::Values(StopCase{SIGTERM, 128 + SIGTERM, "SIGTERM"},
                                         StopCase{SIGINT, 128 + SIGINT, "SIGINT"}),
                         [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

}  // namespace
