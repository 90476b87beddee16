// The balance tool: its command line, how it reads a fight's result, what it tabulates, and a
// real run of two fights through child processes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimOptions.h"
#include "app/SimReport.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using namespace app::sim;

// Checks the balance tool from its command line to the files it writes. The parsing tests expand
// level specs and options in memory, and the report test reads a handwritten trace and tabulates
// handmade rows. The later tests start the real game through RunGame and inspect its exit status,
// CSV, picture and trace. SpecCase feeds the parameterized spec test, where an empty expected list
// stands for a refusal.
struct SpecCase {
  const char* name;
  const char* spec;
  std::vector<std::string> expected;  // LevelArg of each choice, in order; empty = refused
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpecCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const SpecCase& c, std::ostream* out) { *out << c.name << " \"" << c.spec << "\""; }

class LevelSpecTest : public testing::TestWithParam<SpecCase> {};

TEST_P(LevelSpecTest, ExpandsInCampaignOrderOrRefuses) {
  std::vector<LevelChoice> choices;
  std::string error;
  bool ok = ParseLevelSpec(GetParam().spec, choices, error);
  // A refused spec ends here, once the message is seen to name the option at fault.
  if (GetParam().expected.empty()) {
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("--levels"), std::string::npos) << error;
    return;
  }
  ASSERT_TRUE(ok) << error;
  std::vector<std::string> got;
  for (const LevelChoice& c : choices) got.push_back(c.LevelArg());
  EXPECT_EQ(got, GetParam().expected);
}

// Within one spec the order is mode, then map, then level, whatever order the text has:
// map1-2/Hard,Normal/15 gives both maps in Normal before both in Hard. Repeats collapse, so 3,1,3
// yields map1 and map3 once each. Specs joined by a semicolon keep their written order, so map5
// may precede map1. The names become part of the test names and must be unique, with letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Specs, LevelSpecTest,
    testing::Values(SpecCase{"Range", "map1/Normal/1-3", {"map1/Normal/1", "map1/Normal/2", "map1/Normal/3"}},
                    SpecCase{"ModesBeforeMaps",
                             "map1-2/Hard,Normal/15",
                             {"map1/Normal/15", "map2/Normal/15", "map1/Hard/15", "map2/Hard/15"}},
                    SpecCase{
                        "ListsAndRepeats",
                        "3,1,3/Nightmare/8,1",
                        {"map1/Nightmare/1", "map1/Nightmare/8", "map3/Nightmare/1", "map3/Nightmare/8"}},
                    SpecCase{"TwoSpecs", "map5/Normal/2;map1/Hard/1", {"map5/Normal/2", "map1/Hard/1"}},
                    SpecCase{"MapSix", "map6/Normal/1", {}}, SpecCase{"LevelZero", "map1/Normal/0-3", {}},
                    SpecCase{"BackwardRange", "map1/Normal/5-2", {}},
                    SpecCase{"UnknownMode", "map1/Easy/1", {}}, SpecCase{"MissingPart", "map1/Normal", {}},
                    SpecCase{"Letters", "map1/Normal/x", {}}),
    [](const testing::TestParamInfo<SpecCase>& info) { return std::string(info.param.name); });

TEST(SimOptionsTest, DefaultsAndRefusals) {
  std::string error;
  auto options = ParseSimOptions({"--out", "d"}, error);
  ASSERT_TRUE(options) << error;
  // Without --levels the run covers 300 levels, with one hero and no upgrades.
  EXPECT_EQ(options->levels.size(), 300u);
  EXPECT_EQ(options->heroes, std::vector<std::string>{"C1"});
  EXPECT_EQ(options->upgrades, UpgradePolicy::None);

  options = ParseSimOptions({"--out", "d", "--upgrades", "7", "--heroes", "C2,C17", "--seeds", "5"}, error);
  ASSERT_TRUE(options) << error;
  // A number given to --upgrades selects the Fixed policy and becomes its level; 7 is accepted
  // here and 16 refused below.
  EXPECT_EQ(options->upgrades, UpgradePolicy::Fixed);
  EXPECT_EQ(options->fixedLevel, 7);
  EXPECT_EQ(options->heroes, (std::vector<std::string>{"C2", "C17"}));

  // The first list lacks --out and the last gives it no value. Those between have a valid --out,
  // so each is refused for its other option.
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"--levels", "map1/Normal/1"},
                                             {"--out", "d", "--upgrades", "16"},
                                             {"--out", "d", "--upgrades", "some"},
                                             {"--out", "d", "--heroes", "C18"},
                                             {"--out", "d", "--heroes", "X1"},
                                             {"--out", "d", "--seeds", "0"},
                                             {"--out", "d", "--jobs", "-1"},
                                             {"--out", "d", "--ads", "maybe"},
                                             {"--out", "d", "--what"},
                                             {"--out"}}) {
    // Cleared each time, so a message left from the previous list cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(ParseSimOptions(bad, error)) << bad.back();
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(SimReportTest, ReadsTheLastResultLineAndTabulatesMedians) {
  testsupport::TempDir dir;
  {
    // The enclosing block closes the stream, so the whole trace is on disk before it is read.
    std::ofstream trace(dir.File("t.jsonl"));
    // The event line also says W but carries no figures; stars, clock and damage can come only
    // from the state line after it.
    trace << R"({"frame":1,"t":0.1,"kind":"event","name":"OnEndGame","payload":"W"})"
          << "\n"
          << R"({"frame":2,"t":0.2,"kind":"state","name":"result","payload":{"result":"W","stars":2,)"
          << R"("clock":41.50,"hp_left":0.300,"revived":true,"hazard_damage":120,"blow_damage":880}})"
          << "\n";
  }
  FightResult r = ReadResultFromTrace(dir.File("t.jsonl"));
  EXPECT_TRUE(r.ended);
  EXPECT_TRUE(r.win);
  EXPECT_EQ(r.stars, 2);
  EXPECT_DOUBLE_EQ(r.clock, 41.5);
  EXPECT_TRUE(r.revived);
  EXPECT_DOUBLE_EQ(r.hazardDamage, 120);
  EXPECT_DOUBLE_EQ(r.blowDamage, 880);

  // The temporary stream closes at the end of the statement, before the next line reads the file.
  // A trace without a result line leaves ended false.
  std::ofstream(dir.File("none.jsonl")) << R"({"frame":1,"t":0.1,"kind":"log","text":"x"})"
                                        << "\n";
  EXPECT_FALSE(ReadResultFromTrace(dir.File("none.jsonl")).ended);

  // Builds a finished fight on map2 Hard with seed 1. Rows that share a seed count as one player,
  // so a test changes the seed to add another.
  auto row = [](int level, bool win, double clock) {
    FightRow r{{2, "Hard", 2, level}, "C1", "0/0/0/0", 1, {}};
    r.result.ended = true;
    r.result.win = win;
    r.result.clock = clock;
    return r;
  };
  // Seed 2 lost the level, replayed it and won: one player, one win.
  FightRow lost = row(3, false, 7), retried = row(3, true, 20);
  lost.seed = retried.seed = 2;
  WinTable table = Tabulate({row(3, true, 10), row(3, true, 30), lost, retried, row(4, false, 9)});
  ASSERT_EQ(table.rowNames, std::vector<std::string>{"map2 Hard"});
  // Columns are level - 1, so [2] is level 3. Its four fights come from seeds 1 and 2, hence two
  // players. Three of the fights were won, but wins counts players who won, which gives 2.
  EXPECT_EQ(table.cells[0][2].fights, 4);
  EXPECT_EQ(table.cells[0][2].players, 2);
  EXPECT_EQ(table.cells[0][2].wins, 2);
  EXPECT_EQ(table.cells[0][3].players, 1);
  EXPECT_EQ(table.cells[0][3].wins, 0);
  // The won clocks 10, 30 and 20 have the median 20. The lost fight's 7 stays out; with it the
  // median would be 15.
  EXPECT_DOUBLE_EQ(table.cells[0][2].medianWinClock, 20);
  // Level 4 has no win, and -1 marks that there is no clock to show.
  EXPECT_DOUBLE_EQ(table.cells[0][3].medianWinClock, -1);
  // The clock is written with two decimals, and the figures that row leaves unset come out as
  // zeros.
  EXPECT_EQ(CsvLine(row(3, true, 10)), "map2,Hard,3,C1,0/0/0/0,1,W,0,10.00,0.000,0,0,0");
}

TEST(SimToolRun, PlaysFightsInChildProcessesAndWritesTheTableAndPicture) {
  testsupport::TempDir dir;
  // Two seeds make two fights, which may run at the same time under --jobs 2. The rows are still
  // expected in seed order.
  testsupport::GameRun run = testsupport::RunGame(
      "sim --levels map1/Normal/1 --seeds 2 --upgrades 3 --jobs 2 --out " + dir.File("out"));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream csv(dir.File("out/fights.csv"));
  std::string header, first, second, extra;
  std::getline(csv, header);
  std::getline(csv, first);
  std::getline(csv, second);
  // A failed third read proves that there are exactly two rows.
  EXPECT_FALSE(std::getline(csv, extra));
  EXPECT_EQ(header, kCsvHeader);
  // rfind from position 0 matches only at the start of the line. The prefix ends with the seed, so
  // the outcome of the fight is left open; 3/3/3/3 comes from --upgrades 3.
  EXPECT_EQ(first.rfind("map1,Normal,1,C1,3/3/3/3,1,", 0), 0u) << first;
  EXPECT_EQ(second.rfind("map1,Normal,1,C1,3/3/3/3,2,", 0), 0u) << second;
  std::ifstream png(dir.File("out/winrate.png"), std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with one non-text byte and then these three letters. The zeroed buffer makes
  // the check fail if the picture is missing.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_NE(run.output.find("map1 Normal"), std::string::npos) << run.output;

  EXPECT_EQ(testsupport::RunGame("sim --levels map9/Normal/1 --out " + dir.File("x")).status, 2);
}

}  // namespace

namespace {

TEST(SimToolRun, BattlesLimitEndsTheRunAtTheResultLine) {
  testsupport::TempDir dir;
  std::string trace = dir.File("t.jsonl");
  // --seconds 300 is just an upper bound; --battles 1 should end the run earlier.
  testsupport::GameRun run = testsupport::RunGame("--headless --profile " + dir.File("p.db") +
                                                  " --scene Main --level map1/Normal/1 --autoplay --battles 1"
                                                  " --seconds 300 --trace " +
                                                  trace);
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(trace);
  std::string line, result, lastLine;
  while (std::getline(in, line)) {
    // Keeps the latest result line and the latest line of any kind. They are equal only if nothing
    // was traced after the result.
    if (line.find("\"name\":\"result\"") != std::string::npos) result = line;
    lastLine = line;
  }
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(result, lastLine) << "the run goes on after its last battle";
  app::sim::FightResult r = app::sim::ReadResultFromTrace(trace);
  EXPECT_TRUE(r.win);
  EXPECT_GE(r.stars, 1);
  EXPECT_GT(r.clock, 0);
  // The first level's one enemy fell to blows: what it took is its whole health bar.
  EXPECT_GT(r.blowDamage, 0);
  EXPECT_EQ(r.hazardDamage, 0);
}

}  // namespace

namespace {

// The battle's state lines (positions of every fighter once a second) of one seeded run.
std::string StateLines(const testsupport::TempDir& dir, int seed, const std::string& name) {
  // Each name has its own trace and profile, so progress saved by one run cannot change the next.
  std::string trace = dir.File(name + ".jsonl");
  testsupport::GameRun run = testsupport::RunGame("--headless --profile " + dir.File(name + ".db") +
                                                  " --scene Main --level map1/Normal/5 --autoplay --battles 1"
                                                  " --seconds 120 --seed " +
                                                  std::to_string(seed) + " --trace " + trace);
  // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
  EXPECT_EQ(run.status, 0) << run.output;
  std::ifstream in(trace);
  std::string line, states;
  while (std::getline(in, line)) {
    size_t at = line.find("\"kind\":\"state\"");
    // Cutting at "kind" drops the frame and time fields that stand before it, so runs are compared
    // by state alone.
    if (at != std::string::npos) states += line.substr(at) + "\n";
  }
  return states;
}

TEST(SimToolRun, TheSeedMakesADifferentPlayerAndTheSameSeedTheSameFight) {
  testsupport::TempDir dir;
  std::string first = StateLines(dir, 1, "a");
  // Makes sure the first run reached a result; otherwise two empty strings could pass as the same
  // fight.
  ASSERT_NE(first.find("\"name\":\"result\""), std::string::npos);
  EXPECT_EQ(StateLines(dir, 1, "b"), first);
  EXPECT_NE(StateLines(dir, 2, "c"), first);
}

}  // namespace
