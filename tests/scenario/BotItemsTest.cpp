// The autoplay bot and the item buttons, in a hard headless fight: it presses them when videos
// pay and goes for the capsules they drop (a heal shows in the health it reports), and leaves
// them alone when videos do not pay.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

struct ItemFight {
  std::vector<std::string> presses;  // the item buttons tapped, in order
  int videosPaid = 0;
  int healsTaken = 0;  // heal presses after which the player's health rose within 5 seconds
  bool ended = false;
};

// The number before "_" in a ChangeHealth payload.
double HealthOf(const std::string& line) {
  size_t at = line.find("\"payload\":\"");
  return at == std::string::npos ? -1 : std::stod(line.substr(at + 11));
}

double TimeOf(const std::string& line) {
  size_t at = line.find("\"t\":");
  return std::stod(line.substr(at + 4));
}

ItemFight Play(const testsupport::TempDir& dir, const std::string& name, int seed, const std::string& ads) {
  std::string trace = dir.File(name + ".jsonl");
  testsupport::GameRun run = testsupport::RunGame(
      "--headless --scene Main --level map2/Hard/13 --autoplay --battles 1 --seconds 300 --seed " +
      std::to_string(seed) + ads + " --profile " + dir.File(name + ".db") + " --trace " + trace);
  EXPECT_EQ(run.status, 0) << run.output;
  ItemFight fight;
  std::ifstream in(trace);
  double health = -1;
  double healPressedAt = -1, healthAtPress = -1;
  for (std::string line; std::getline(in, line);) {
    if (size_t tap = line.find("AutoPlay taps btnItem"); tap != std::string::npos) {
      std::string button = line.substr(tap + 14, line.find('"', tap) - tap - 14);
      fight.presses.push_back(button);
      if (button == "btnItemHP") {
        healPressedAt = TimeOf(line);
        healthAtPress = health;
      }
    }
    if (line.find("\"name\":\"VideoGetITem_") != std::string::npos) ++fight.videosPaid;
    if (line.find("\"name\":\"ChangeHealth\"") != std::string::npos) {
      health = HealthOf(line);
      if (healPressedAt >= 0 && health > healthAtPress && TimeOf(line) - healPressedAt < 5) {
        ++fight.healsTaken;
        healPressedAt = -1;
      }
    }
    if (line.find("\"name\":\"result\"") != std::string::npos) fight.ended = true;
  }
  return fight;
}

TEST(BotItems, PressesTheItemButtonsWhenVideosPayAndFetchesWhatTheyDrop) {
  testsupport::TempDir dir;
  int heals = 0, healsTaken = 0;
  for (int seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    ItemFight paid = Play(dir, "paid" + std::to_string(seed), seed, "");
    ASSERT_TRUE(paid.ended);
    ASSERT_FALSE(paid.presses.empty()) << "a hard fight and not one item";
    EXPECT_EQ(paid.videosPaid, static_cast<int>(paid.presses.size())) << "a press only when one may be made";
    for (const std::string& p : paid.presses) {
      heals += p == "btnItemHP";
      EXPECT_NE(p, "btnItemSP") << "speed leaves it slower";
    }
    healsTaken += paid.healsTaken;
  }
  ASSERT_GT(heals, 0);
  // A capsule may fall where no one reaches it in time; most of them the bot goes and takes.
  EXPECT_GE(healsTaken * 4, heals * 3) << healsTaken << " of " << heals << " heals taken";

  ItemFight unpaid = Play(dir, "unpaid", 1, " --ads skip");
  ASSERT_TRUE(unpaid.ended);
  EXPECT_TRUE(unpaid.presses.empty()) << "videos that do not pay are not asked for";
}

}  // namespace
