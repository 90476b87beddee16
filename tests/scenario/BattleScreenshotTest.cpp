// Pictures of a campaign battle played by the bot, as the game draws it: the ready countdown
// over the closed doors, a fight with a weapon in a hand, and the win panel with its stars.
// The headless pictures are the software render at fixed frames; the window one is a real
// window under the test's virtual display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/Picture.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::Census;
using testsupport::Picture;
using testsupport::RunGame;

constexpr uint32_t kGold = 0xf2c14e;       // door stripes, stars, coins
constexpr uint32_t kCountdown = 0xf4f1e8;  // a landing number of the countdown, fully drawn
constexpr uint32_t kPlayerBar = 0x4caf50;
constexpr uint32_t kEnemyBar = 0xe53935;

std::string Shoot(const testsupport::TempDir& dir, const std::string& name, const std::string& arguments,
                  const std::string& environment = "") {
  std::string shot = dir.File(name + ".png");
  testsupport::GameRun run = RunGame(
      arguments + " --seed 1 --autoplay --profile " + dir.File(name + ".db") + " --screenshot " + shot,
      environment);
  EXPECT_EQ(run.status, 0) << run.output;
  return shot;
}

TEST(BattleScreenshot, ReadyCountdownLandsOverTheClosedDoors) {
  testsupport::TempDir dir;
  Picture picture(Shoot(dir, "ready", "--headless --scene Main --level map1/Normal/1 --seconds 0.95"));
  ASSERT_TRUE(picture.Ok());
  Census number = picture.Near(kCountdown, 10);
  EXPECT_GT(number.thirds[1], 1500) << "a big number in the middle";
  EXPECT_LT(number.thirds[0] + number.thirds[2], 50);
  Census stripes = picture.Near(kGold, 10);
  EXPECT_GT(stripes.thirds[0], 100) << "the doors' warning stripes reach both sides";
  EXPECT_GT(stripes.thirds[2], 100);
  EXPECT_LT(picture.Near(kPlayerBar).Total(), 20) << "the doors hide the arena and its HUD";
}

TEST(BattleScreenshot, FightWithAWeaponInAHand) {
  // The lava map's second level: its first enemy comes with a spear and grabs it at once.
  testsupport::TempDir dir;
  std::string shot = dir.File("fight.png");
  testsupport::GameRun run = RunGame(
      "--headless --scene Main --level map3/Normal/2 --seconds 6 --seed 1 --autoplay --verbose"
      " --profile " +
      dir.File("fight.db") + " --screenshot " + shot);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("ConnectHand Done !"), std::string::npos) << "a hand welded its weapon";
  Picture picture(shot);
  ASSERT_TRUE(picture.Ok());
  EXPECT_GT(picture.Near(kPlayerBar).thirds[0], 200)
      << "the player's bar on the left (as full as the fight left it)";
  EXPECT_GT(picture.Near(kEnemyBar).Total(), 40) << "the enemy's bar on the right";
  EXPECT_GT(picture.Near(0xff6d00, 16).Total(), 200) << "the lava map's fire vents";
}

TEST(BattleScreenshot, WinPanelShowsItsStars) {
  testsupport::TempDir dir;
  Picture picture(Shoot(dir, "win", "--headless --scene Main --level map1/Normal/1 --seconds 13"));
  ASSERT_TRUE(picture.Ok());
  EXPECT_GT(picture.Near(kGold, 10).thirds[1], 2500) << "three gold stars and the gold line in the middle";
}

TEST(BattleScreenshot, WindowShowsTheDoorsDuringTheCountdown) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
  testsupport::TempDir dir;
  Picture picture(Shoot(dir, "window", "--scene Main --level map1/Normal/1 --seconds 1.2",
                        "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy"));
  ASSERT_TRUE(picture.Ok());
  Census stripes = picture.Near(kGold, 10);
  EXPECT_GT(stripes.thirds[0], 100);
  EXPECT_GT(stripes.thirds[2], 100);
  EXPECT_LT(picture.Near(kPlayerBar).Total(), 20);
}

}  // namespace
