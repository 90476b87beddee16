// The ragfight executable as tools and players run it: exit status, trace lines, the prefs
// tool, and a real window under a (virtual) display.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::RunGame;

// Each line is parsed as a JSON document of its own, so a blank or half-written line throws and
// fails the calling test. A trace that can't be opened gives an empty vector, not an error.
std::vector<nlohmann::json> ReadTrace(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(CommandLineRun, HeadlessFirstLaunchTracesEachSceneLoadAndStoresTheVersion) {
  testsupport::TempDir dir;
  // The profile outlives the first process: the prefs calls further down open the same path and so
  // read what that run left on disk.
  std::string profile = dir.File("p.db");
  testsupport::GameRun run =
      RunGame("--headless --seed 1 --seconds 2 --profile " + profile + " --trace " + dir.File("t.jsonl"));
  ASSERT_EQ(run.status, 0) << run.output;

  std::vector<std::string> scenes;
  bool sawLog = false;
  for (const nlohmann::json& line : ReadTrace(dir.File("t.jsonl"))) {
    // The const operator[] used below must not be given a missing key, so these keys are checked
    // before any is read.
    ASSERT_TRUE(line.contains("frame") && line.contains("t") && line.contains("kind"));
    if (line["kind"] == "scene")
      scenes.push_back(line["name"].get<std::string>() + ":" + line["mode"].get<std::string>());
    if (line["kind"] == "log" && line["text"] == "qel version moi nay") sawLog = true;
  }
  // Comparing the whole vector pins order and count as well: a scene loaded twice, or an extra
  // one, fails.
  EXPECT_EQ(scenes, (std::vector<std::string>{"Preload:single", "Main:single"}));
  EXPECT_TRUE(sawLog);

  // A second process does the reading, so the value must have reached the database and not just
  // the first run's memory.
  testsupport::GameRun version = RunGame("prefs get LateVersion --profile " + profile);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "1.0\n");
  EXPECT_EQ(RunGame("prefs get SyncDataQel1.0 --profile " + profile).output, "1\n");
  EXPECT_EQ(RunGame("prefs get CheckUpdate_Qel --profile " + profile).status, 1);
}

TEST(CommandLineRun, EveryUsageErrorIsStatusTwoWithOneShortLine) {
  // The reason is a substring to look for in the output, not the whole message.
  struct Case {
    std::string arguments;
    const char* reason;
  };
  // This serves two checks at once: as a seed it is far too large for any integer type, and as an
  // option or scene name it shows whether the message repeats its argument in full. At 100000
  // characters it stays below the 131072 bytes Linux allows a single argument.
  const std::string huge(100000, '7');
  const Case cases[] = {
      {"--headless --frames ten", "--frames needs a whole number"},
      {"--headless --frames 0", "--frames needs a whole number of frames above 0"},
      {"--headless --seconds nan", "--seconds needs a finite number"},
      {"--headless --seconds inf", "--seconds needs a finite number"},
      {"--headless --seconds -1", "--seconds needs a finite number"},
      {"--headless --now yesterday --frames 1", "--now needs a date-time"},
      {"--headless --now 2026-02-30T10:00:00 --frames 1", "--now needs a date-time"},
      {"--wings", "unknown option"},
      {"--headless --scene Nowhere --frames 1", "unknown scene"},
      {"--headless --level map1/Normal/1 --frames 1", "--level needs --scene Main"},
      {"--headless --scene Menu --level map1/Normal/1 --frames 1", "--level needs --scene Main"},
      {"--headless --hero C5 --frames 1", "--hero needs --scene Main or --scene Practice"},
      {"--headless --seed " + huge, "--seed needs a whole number"},
      {"--headless --scene " + huge + " --frames 1", "unknown scene"},
      {"--" + huge, "unknown option"},
  };
  for (const Case& c : cases) {
    // Without the cut, a failure in one of the huge cases would print all 100000 digits.
    SCOPED_TRACE(c.arguments.substr(0, 60));
    testsupport::TempDir dir;
    // A limit that never comes would run for ever: the timeout turns that into status 124.
    testsupport::GameRun run = RunGame(c.arguments + " --profile " + dir.File("p.db"), "timeout 60");
    EXPECT_EQ(run.status, 2) << run.output.substr(0, 300);
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output.substr(0, 300);
    // The first newline must also be the last character. Empty output would pass here, as both
    // sides become npos, but the search for the reason above has already failed it.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output.substr(0, 300);
    EXPECT_LT(run.output.size(), 300u) << "quotes at most a short prefix of the argument";
  }
}

// Distinct colours in a coarse sample of the picture: a blank frame has one or two.
int DistinctColours(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  // Zero colours fails the callers' "more than 20" check, so a missing or unreadable picture
  // counts the same as a blank one.
  if (!loaded) return 0;
  // RGBA32 puts the bytes in the order R, G, B, A on any machine, which the indexing by p[0] to
  // p[2] and the step of 4 below depend on.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::set<uint32_t> colours;
  auto* pixels = static_cast<const uint8_t*>(image->pixels);
  for (int y = 0; y < image->h; y += 7) {
    for (int x = 0; x < image->w; x += 7) {
      // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
      const uint8_t* p = pixels + y * image->pitch + x * 4;
      // Only the top five bits of each channel count, so shades within the same step of 8 merge
      // and faint noise adds little. For example (255, 128, 7) becomes 31, 16, 0 and the key 31744
      // + 512 + 0 = 32256. Alpha is ignored.
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  }
  SDL_FreeSurface(image);
  return static_cast<int>(colours.size());
}

TEST(CommandLineRun, WindowShowsTheLoadingScreen) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
  testsupport::TempDir dir;
  // The run below removes any inherited SDL_VIDEODRIVER, so that SDL picks a driver for the real
  // display, and uses the dummy audio driver so that no sound device is needed.
  std::string shot = dir.File("window.png");
  // Half a second in: the loading scene is up, its bar empty and its tip shown.
  testsupport::GameRun run = RunGame("--seconds 0.5 --profile " + dir.File("p.db") + " --screenshot " + shot,
                                     "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_GT(DistinctColours(shot), 20);
}

TEST(CommandLineRun, HeadlessScreenshotOfTheLoadingBarMidLoad) {
  testsupport::TempDir dir;
  std::string shot = dir.File("loading.png");
  testsupport::GameRun run =
      RunGame("--headless --frames 62 --profile " + dir.File("p.db") + " --screenshot " + shot);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_GT(DistinctColours(shot), 20);
}

// SDL and the fifty libraries it needs come to a run that draws, never to one that does not
// (the dynamic loader's own log says which libraries it looked for).
TEST(CommandLineRun, AHeadlessRunLoadsTheDrawingLibrariesOnlyWhenItDraws) {
  for (bool draws : {false, true}) {
    SCOPED_TRACE(draws ? "with a screenshot" : "without a picture");
    testsupport::TempDir dir;
    std::string shot = draws ? " --screenshot " + dir.File("shot.png") : "";
    testsupport::GameRun run =
        RunGame("--headless --frames 30 --profile " + dir.File("p.db") + shot, "LD_DEBUG=libs");
    ASSERT_EQ(run.status, 0) << run.output;
    // This guards the pass without a picture: with no loader log at all, both SDL searches below
    // would find nothing and succeed for the wrong reason.
    ASSERT_NE(run.output.find("find library=libsqlite3"), std::string::npos) << "no loader log";
    // Comparing with draws checks both directions: the library must be looked for when a picture
    // is asked for, and must not be otherwise.
    EXPECT_EQ(run.output.find("find library=libSDL2-2.0") != std::string::npos, draws);
    EXPECT_EQ(run.output.find("find library=libSDL2_ttf") != std::string::npos, draws);
  }
}

}  // namespace
