// A picture of the practice arena with both fighters standing, as the game draws it headless
// (software render) and, under a display, in a real window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/Picture.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::Census;
using testsupport::Picture;
using testsupport::RunGame;

// The hero on the left (C5: brown shirt), the dummy on the right (C12: orange shirt), both
// standing on the grass.
void ExpectBothFightersStanding(const std::string& path) {
  Picture picture(path);
  ASSERT_TRUE(picture.Ok()) << path;
  Census hero = picture.Near(0x6d4c41);
  Census dummy = picture.Near(0xf57c00);
  Census grass = picture.Near(0x5f8f3a);
  // The camera frames both inside the part of the screen the HUD leaves free, so the hero
  // stands left of the middle, not necessarily in the left third.
  EXPECT_GT(hero.thirds[0] + hero.thirds[1], 150) << "the hero's shirt on the left";
  EXPECT_LT(hero.thirds[2], 20);
  EXPECT_GT(dummy.thirds[1] + dummy.thirds[2], 150) << "the dummy's shirt on the right";
  EXPECT_LT(dummy.thirds[0], 20);
  EXPECT_GT(grass.Total(), 500) << "the ground";
}

TEST(PracticeScreenshot, HeadlessPictureShowsTheArenaWithBothFightersStanding) {
  testsupport::TempDir dir;
  std::string shot = dir.File("practice.png");
  testsupport::GameRun run = RunGame("--headless --scene Practice --hero C5 --frames 40 --profile " +
                                     dir.File("p.db") + " --screenshot " + shot);
  ASSERT_EQ(run.status, 0) << run.output;
  ExpectBothFightersStanding(shot);
}

TEST(PracticeScreenshot, WindowShowsTheSameArena) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
  testsupport::TempDir dir;
  std::string shot = dir.File("window.png");
  testsupport::GameRun run = RunGame(
      "--scene Practice --hero C5 --seconds 0.7 --profile " + dir.File("p.db") + " --screenshot " + shot,
      "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(run.status, 0) << run.output;
  ExpectBothFightersStanding(shot);
}

TEST(PracticeScreenshot, UnknownHeroFallsBackToTheProfilesHeroWithOneLine) {
  testsupport::TempDir dir;
  testsupport::GameRun run =
      RunGame("--headless --scene Practice --hero C99 --frames 5 --profile " + dir.File("p.db"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("unknown hero \"C99\""), std::string::npos) << run.output;
}

}  // namespace
