// The campaign curve's text and what the builders read from it: every map and mode given once,
// faults named by file and line, stats growing by a steady factor between levels 1 and 15,
// queues, bosses and pay on straight lines.
#include "game/battle/CampaignCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/battle/CampaignTexts.h"

namespace game {
namespace {

const char* const kModes[] = {"Normal", "Hard", "SrazyHard", "Nightmare"};

// A complete curve: map m, mode d (1-based) has ATK 10 m + d at level 1 and 4x that at level 15.
std::string CompleteCurve() {
  std::string text = "# a comment\nboss\t1.5\t2\t3\t0.1\n";
  for (int m = 1; m <= 5; ++m) text += "queue\tmap" + std::to_string(m) + "\t1\t4\n";
  for (int m = 1; m <= 5; ++m) {
    for (int d = 1; d <= 4; ++d) {
      std::string where = "map" + std::to_string(m) + "\t" + kModes[d - 1] + "\t";
      int atk = 10 * m + d;
      text += "stats\t" + where + std::to_string(atk) + "\t" + std::to_string(4 * atk) +
              "\t2\t8\t100\t400\t0.8\t1.0\n";
      text += "pay\t" + where + "40\t113\t9\t24\n";
    }
  }
  return text;
}

TEST(CampaignCurveTest, ReadsEveryMapAndModeAndInterpolatesBetweenLevelsOneAndFifteen) {
  rf::LogCapture log;
  std::optional<CampaignCurve> curve = CampaignCurve::Parse(CompleteCurve(), "Curve.txt");
  ASSERT_TRUE(curve.has_value());
  EXPECT_TRUE(log.Lines().empty());

  // Map 3, Hard: ATK 32 -> 128, DEF 2 -> 8, HP 100 -> 400: level 8 is halfway, a factor of 2.
  EnemyStats first = curve->Enemy(3, 2, 1, 0, false);
  EnemyStats middle = curve->Enemy(3, 2, 8, 0, false);
  EnemyStats last = curve->Enemy(3, 2, 15, 0, false);
  EXPECT_DOUBLE_EQ(first.atk, 32);
  EXPECT_DOUBLE_EQ(last.atk, 128);
  EXPECT_NEAR(middle.atk, 64, 1e-9) << "the same factor each level, not a straight line (80)";
  EXPECT_NEAR(middle.def, 4, 1e-9);
  EXPECT_NEAR(middle.hp, 200, 1e-9);
  EXPECT_NEAR(middle.speed, 0.9, 1e-9) << "speed on a straight line";

  // Later queue entries are a rank step stronger; the boss carries its factors on top.
  EnemyStats third = curve->Enemy(3, 2, 8, 2, false);
  EXPECT_NEAR(third.atk, 64 * 1.2, 1e-9);
  EnemyStats boss = curve->Enemy(3, 2, 15, 3, true);
  EXPECT_NEAR(boss.atk, 128 * 1.3 * 1.5, 1e-9);
  EXPECT_NEAR(boss.def, 8 * 1.3 * 2, 1e-9);
  EXPECT_NEAR(boss.hp, 400 * 1.3 * 3, 1e-9);
  EXPECT_NEAR(boss.speed, 1.0, 1e-9);

  // Queues 1 -> 4 on a straight line to level 14; level 15 as long as level 14.
  EXPECT_EQ(curve->QueueLength(2, 1), 1);
  EXPECT_EQ(curve->QueueLength(2, 8), 3);  // 1 + 3 * 7 / 13 = 2.6
  EXPECT_EQ(curve->QueueLength(2, 14), 4);
  EXPECT_EQ(curve->QueueLength(2, 15), 4);

  // Pay on straight lines: gold 40 -> 113 to the nearest five, experience 9 -> 24 whole.
  EXPECT_EQ(curve->Gold(5, 4, 1), 40);
  EXPECT_EQ(curve->Gold(5, 4, 8), 75);  // 76.5
  EXPECT_EQ(curve->Gold(5, 4, 15), 115);
  EXPECT_EQ(curve->Exp(5, 4, 1), 9);
  EXPECT_EQ(curve->Exp(5, 4, 8), 17);  // 16.5
  EXPECT_EQ(curve->Exp(5, 4, 15), 24);
}

TEST(CampaignCurveTest, AnEaseLineSoftensTheFirstLevelsUpToItsLevel) {
  rf::LogCapture log;
  std::optional<CampaignCurve> curve =
      CampaignCurve::Parse(CompleteCurve() + "ease\tmap2\tNormal\t5\t0.25\n", "Curve.txt");
  ASSERT_TRUE(curve.has_value());
  EXPECT_TRUE(log.Lines().empty());
  // Map 2, Normal: ATK 21 -> 84, HP 100 -> 400 (a factor of 4 over 14 levels).
  struct Case {
    int level;
    double eased;  // the share of the uneased curve
  };
  for (Case c : {Case{1, 0.25}, Case{3, 0.5}, Case{5, 1.0}, Case{9, 1.0}}) {
    SCOPED_TRACE(c.level);
    double grown = std::pow(4.0, (c.level - 1) / 14.0);
    EnemyStats s = curve->Enemy(2, 1, c.level, 0, false);
    EXPECT_NEAR(s.atk, 21 * grown * c.eased, 1e-9);
    EXPECT_NEAR(s.hp, 100 * grown * c.eased, 1e-9);
    EXPECT_NEAR(s.def, 2 * grown, 1e-9) << "defence is not eased";
  }
  EXPECT_DOUBLE_EQ(curve->Enemy(2, 2, 1, 0, false).atk, 22) << "another mode of the map is not eased";
}

TEST(CampaignCurveTest, TheShippedLevelAndPayTextsEqualAFreshWriteFromTheShippedCurve) {
  rf::LogCapture log;
  std::optional<CampaignCurve> curve = CampaignCurve::Load();
  ASSERT_TRUE(curve.has_value());
  EXPECT_TRUE(log.Lines().empty());
  for (int map = 1; map <= CampaignCurve::kMaps; ++map) {
    std::string n = std::to_string(map);
    EXPECT_EQ(rf::Resources::LoadText("EnemyInMap/map" + n + "/LevelConfig").value_or(""),
              campaign::LevelConfigText(*curve, map))
        << "map" << n << ": run build_spawners --texts";
    EXPECT_EQ(rf::Resources::LoadText("EnemyInMap/map" + n + "/EnemyInfo").value_or(""),
              campaign::EnemyInfoText(*curve, map))
        << "map" << n << ": run build_spawners --texts";
    EXPECT_EQ(rf::Resources::LoadText("GoldExp/map" + n + "/GoldExpMap" + n).value_or(""),
              campaign::GoldExpText(*curve, map))
        << "map" << n << ": run build_progression_tables --texts";
  }
}

struct FaultCase {
  const char* name;
  std::string from;  // a line of the complete curve ...
  std::string to;    // ... replaced by this ("" drops it)
  std::string why;   // part of the one log line
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class CampaignCurveFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(CampaignCurveFaultTest, AFaultGivesNoCurveAndOneLineNamingTheFile) {
  const FaultCase& c = GetParam();
  std::string text = CompleteCurve();
  size_t at = text.find(c.from);
  ASSERT_NE(at, std::string::npos) << c.from;
  text.replace(at, c.from.size(), c.to);
  rf::LogCapture log;
  EXPECT_FALSE(CampaignCurve::Parse(text, "Curve.txt").has_value());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("Curve.txt:"), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(c.why), std::string::npos) << log.Lines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CampaignCurveFaultTest,
    testing::Values(
        FaultCase{"NotANumber", "boss\t1.5", "boss\tlots", "\"lots\" is not a number"},
        FaultCase{"Negative", "boss\t1.5", "boss\t-1.5", "not a number of zero or more"},
        FaultCase{"UnknownKind", "queue\tmap3", "queues\tmap3", "unknown line kind \"queues\""},
        FaultCase{"NoBoss", "boss\t1.5\t2\t3\t0.1\n", "", "the boss line is missing"},
        FaultCase{"SecondQueue", "queue\tmap2", "queue\tmap1", "map1 has a second queue line"},
        FaultCase{"NoQueue", "queue\tmap5\t1\t4\n", "", "map5 has no queue line"},
        FaultCase{"QueueTooLong", "queue\tmap2\t1\t4", "queue\tmap2\t1\t6", "two counts 1 ... 5"},
        FaultCase{"QueueShrinks", "queue\tmap2\t1\t4", "queue\tmap2\t4\t1", "two counts 1 ... 5"},
        FaultCase{"BadMap", "queue\tmap2", "queue\tmap6", "names the map"},
        FaultCase{"BadMode", "stats\tmap2\tHard", "stats\tmap2\tEasy", "names the mode"},
        FaultCase{"ShortStats", "\t0.8\t1.0\n", "\t0.8\n", "takes ATK, DEF, HP and speed"},
        FaultCase{"EaseOnLevelOne", "boss\t", "ease\tmap1\tHard\t1\t0.5\nboss\t",
                  "the level of the full curve (2 ... 15)"},
        FaultCase{"EaseAboveOne", "boss\t", "ease\tmap1\tHard\t4\t1.5\nboss\t", "at most 1"},
        FaultCase{"SecondEase", "boss\t", "ease\tmap1\tHard\t4\t0.5\nease\tmap1\tHard\t5\t0.5\nboss\t",
                  "a second ease line"},
        FaultCase{"NoPay", "pay\tmap4\tNightmare\t40\t113\t9\t24\n", "", "map4 Nightmare has no pay line"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
