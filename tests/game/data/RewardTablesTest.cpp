// The reward tables: the shipped ones read cleanly and rise; a bad line is reported with its
// file and line and only its own reward is lost.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "game/data/RewardTables.h"

namespace game {
namespace {

// Runs the readers of the three reward tables through Load for the shipped files and through Parse
// for literal text, then reads the rewards back from the lists or the getter. A LogCapture set up
// before the reading collects the complaints, so a test can check both what survives in the table
// and which lines the log names. The faulty rows sit between good ones, which shows that reading
// goes on after a fault. A lost day or box stays in place with the kind None, while a lost tier is
// left out of the list and later tiers move up.
TEST(RewardTablesTest, TheShippedTablesReadWithoutAComplaint) {
  rf::LogCapture log;
  int previousWeekValue = 0;
  for (int n = 1; n <= 4; ++n) {
    DailyConfig week = DailyConfig::Load(n);
    int gems = 0;
    for (const Daily& day : week.listDaily) {
      EXPECT_NE(day.typeReward, TypeReward::None) << "week " << n;
      if (day.typeReward == TypeReward::Gem) gems += day.ValueReward;
    }
    // The sum starts at 0, so week 1 has to pay at least one gem as well. Gold, stamina and heroes
    // do not count here.
    EXPECT_GT(gems, previousWeekValue) << "week " << n << " pays more gems than the one before";
    previousWeekValue = gems;
  }
  for (int id = 1; id <= 10; ++id) {
    AchievementConfig config = AchievementConfig::Load(static_cast<AchievementID>(id));
    EXPECT_EQ(config.ID, static_cast<AchievementID>(id));
    ASSERT_GE(config.listTarget_Reward.size(), 5u) << "A" << id;
    for (size_t tier = 1; tier < config.listTarget_Reward.size(); ++tier) {
      // Equal neighbours pass: a tier may pay as much as the one before it, but not less. The
      // amounts are compared without regard to their kinds.
      EXPECT_GE(config.listTarget_Reward[tier].reward, config.listTarget_Reward[tier - 1].reward)
          << "A" << id << " tier " << tier;
    }
  }
  EXPECT_EQ(AchievementConfig::Load(AchievementID::A2).listTarget_Reward.size(), 20u) << "every map and mode";
  LevelRewardData boxes = LevelRewardData::Load();
  for (int map = 0; map < 5; ++map) {
    for (int mode = 0; mode < 4; ++mode) {
      // Box indexes 0, 1 and 2 stand for the box levels 4, 9 and 14 of the text file.
      for (int box = 0; box < 3; ++box) {
        LevelReward reward = boxes.GetCurrentReward(map, mode, box);
        EXPECT_GT(reward.ValueReward, 0) << map << mode << box;
        if (mode > 0) {
          EXPECT_GE(reward.ValueReward, boxes.GetCurrentReward(map, mode - 1, box).ValueReward);
        }
      }
    }
  }
  // The message is evaluated on failure alone, and then the log has at least one line, so front()
  // is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

struct BadLine {
  const char* name;
  const char* line;  // the fourth line of the week
  const char* complaint;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BadLine. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class DailyBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(DailyBadLineTest, OnlyThatDayIsLostAndTheLogNamesFileAndLine) {
  std::string text = "# a week\n1\tGold\t100\n2\tGem\t5\n" + std::string(GetParam().line) +
                     "\n5\tStamina\t20\n6\tGold\t300\n7\tHero\t3\n";
  rf::LogCapture log;
  DailyConfig week = DailyConfig::Parse(text, "DailyReward/W9.txt");
  EXPECT_EQ(log.Count("\"DailyReward/W9.txt\" line 4: "), 1) << (log.Lines().empty() ? "" : log.Lines()[0]);
  EXPECT_EQ(log.Count(GetParam().complaint), 1);
  // The list is indexed by day minus one, so entry 3 is day 4. It stays None in the DayTwice case
  // too, because the row that took its place names day 2.
  EXPECT_EQ(week.listDaily[3].typeReward, TypeReward::None);
  EXPECT_EQ(week.listDaily[0].ValueReward, 100);
  EXPECT_EQ(week.listDaily[6].typeReward, TypeReward::Hero);
  EXPECT_EQ(week.listDaily[4].ValueReward, 20);
}

// The lambda turns the name into part of the test's name, so names must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, DailyBadLineTest,
    ::testing::Values(BadLine{"UnknownKind", "4\tDiamonds\t5", "unknown reward kind \"Diamonds\""},
                      BadLine{"NoAmount", "4\tGold", "is not a whole number above 0"},
                      BadLine{"NegativeAmount", "4\tGold\t-50", "is not a whole number above 0"},
                      BadLine{"NotADay", "four\tGold\t50", "is not a day 1-7"},
                      BadLine{"DayTwice", "2\tGold\t50", "day 2 comes twice"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST(RewardTablesTest, AMissingDayIsReportedAndPaysNothing) {
  rf::LogCapture log;
  DailyConfig week = DailyConfig::Parse("1\tGold\t100\n2\tGold\t200\n3\tGold\t300\n", "DailyReward/W5.txt");
  // Days 4 to 7 are missing, and the log gets one complaint for each.
  EXPECT_EQ(log.Count("has no line for day"), 4);
  EXPECT_EQ(week.listDaily[2].ValueReward, 300);
  EXPECT_EQ(week.listDaily[3].typeReward, TypeReward::None);
}

TEST(RewardTablesTest, ATierOutOfOrderIsSkippedAndTheRestStays) {
  rf::LogCapture log;
  AchievementConfig config = AchievementConfig::Parse(
      "ID\tA1\nachievementType\tWarrior\nAchievementName\tWarrior\n"
      "tier\tI\t10\tGem\t5\ntier\tII\t50\tGem\t10\ntier\tIII\t40\tGem\t20\ntier\tIV\t100\tHero\t1\n"
      "tier\tV\t200\tGem\t40\n",
      "AchievementConfig/A1.txt");
  ASSERT_EQ(config.listTarget_Reward.size(), 3u);
  EXPECT_EQ(config.listTarget_Reward[2].target, 200);
  EXPECT_EQ(log.Count("\"AchievementConfig/A1.txt\" line 6: the tier list is out of order"), 1);
  EXPECT_EQ(log.Count("\"AchievementConfig/A1.txt\" line 7: unknown reward kind \"Hero\""), 1);
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(RewardTablesTest, PerfectionTiersNameAMapAndModeOnce) {
  rf::LogCapture log;
  // A Perfection target is the map digit followed by the mode digit: 12 is map 1, mode 2, and 61
  // would be map 6.
  AchievementConfig config = AchievementConfig::Parse(
      "achievementType\tPerfection\ntier\tI\t11\tGem\t5\ntier\tII\t61\tGem\t5\ntier\tIII\t11\tGem\t5\n"
      "tier\tIV\t12\tGem\t5\n",
      "AchievementConfig/A2.txt");
  ASSERT_EQ(config.listTarget_Reward.size(), 2u);
  EXPECT_EQ(config.listTarget_Reward[1].target, 12);
  EXPECT_EQ(log.Count("line 3: the target 61 is not a map 1-5 and mode 1-4"), 1);
  EXPECT_EQ(log.Count("line 4: the map and mode 11 come twice"), 1);
}

TEST(RewardTablesTest, ABadBoxLineLosesThatBoxOnly) {
  rf::LogCapture log;
  LevelRewardData data = LevelRewardData::Parse(
      "map1\tNormal\t4\tGold\t400\nmap1\tNormal\t9\tGems\t10\nmap1\tEasy\t14\tExp\t10\nmap1\tNormal\t5\tGold"
      "\t1\n"
      "map7\tNormal\t4\tGold\t1\nmap1\tHard\t4\tStamina\t30\n",
      "LevelReward/LevelRewardData.txt");
  EXPECT_EQ(data.GetCurrentReward(0, 0, 0).ValueReward, 400);
  EXPECT_EQ(data.GetCurrentReward(0, 0, 1).typeReward, TypeReward::None);
  EXPECT_EQ(data.GetCurrentReward(0, 1, 0).typeReward, TypeReward::Stamina);
  EXPECT_EQ(log.Count("\"LevelReward/LevelRewardData.txt\" line 2: unknown reward kind \"Gems\""), 1);
  EXPECT_EQ(log.Count("line 3: \"Easy\" is not a mode"), 1);
  EXPECT_EQ(log.Count("line 4: \"5\" is not a box level 4, 9 or 14"), 1);
  EXPECT_EQ(log.Count("line 5: \"map7\" is not a map id"), 1);
  // 5 maps, 4 modes and 3 boxes make 60. Three rows name a real box: Normal 4, Normal 9 and Hard
  // 4. The row with the unknown kind counts as its box's line although the reward is lost, so 57
  // are missing and not 58.
  EXPECT_EQ(log.Count("has no line for 57 of the 60 boxes"), 1);
}

}  // namespace
}  // namespace game
