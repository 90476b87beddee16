// The two authoring texts of the campaign levels: the queue syntax, decimal-comma speeds, the
// first matching configuration line, stats rows by mode and level, and broken lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/battle/LevelTexts.h"

namespace game {
namespace {

// A missing or unknown weapon is no error: the hero stays in the queue with WeaponID::None, the
// parse succeeds and the problem text stays empty.
TEST(LevelTextsTest, QueueEntriesGiveHeroAndWeapon) {
  struct Case {
    const char* field;
    std::vector<std::string> heroes;
    std::vector<WeaponID> weapons;
  };
  // The weapon name is all that follows the first hyphen, so C3-W5-W6 asks for a weapon called
  // W5-W6 and gets None. A blank after the name is accepted, one before it is not, and the case of
  // the letter counts.
  const Case cases[] = {
      {"C3-W5,C7", {"C3", "C7"}, {WeaponID::W5, WeaponID::None}},
      {"C17-W17", {"C17"}, {WeaponID::W17}},
      {" C3 -W5 , C7-W1 ", {"C3", "C7"}, {WeaponID::W5, WeaponID::W1}},  // hero ids are trimmed
      {"C3- W5", {"C3"}, {WeaponID::None}},                              // a blank before the name
      {"C3-", {"C3"}, {WeaponID::None}},                                 // no name
      {"C3-W18,C4-w4,C5-5,C6-None",
       {"C3", "C4", "C5", "C6"},  // unknown names
       {WeaponID::None, WeaponID::None, WeaponID::None, WeaponID::None}},
      {"C3-W5-W6", {"C3"}, {WeaponID::None}},  // the whole rest must be the name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    LevelConfig config;
    std::string problem;
    EXPECT_TRUE(LevelTexts::ParseQueue(c.field, config, &problem));
    EXPECT_EQ(problem, "");
    EXPECT_EQ(config.listEnemy, c.heroes);
    EXPECT_EQ(config.list_weaponID, c.weapons);
  }
}

// A bad entry makes the parse return false, yet the good ones around it are kept, so a caller must
// check the result and not just whether the list is filled.
TEST(LevelTextsTest, BadQueueEntriesAreLeftOutAndNamed) {
  struct Case {
    const char* field;
    std::vector<std::string> heroes;
    const char* problem;
  };
  // Entries are numbered from 1 and empty ones count: the gap in C3,,C7 is entry 2, and the
  // trailing comma in C3,C7, makes an entry 3. Of a repeated hero the first entry stays.
  const Case cases[] = {
      {"C3,,C7", {"C3", "C7"}, "queue entry 2 is empty"}, {"C3,C7,", {"C3", "C7"}, "queue entry 3 is empty"},
      {"C3,X9-W2", {"C3"}, "\"X9\" is not a hero id"},    {"C18", {}, "\"C18\" is not a hero id"},
      {"C3-W1,C3-W2", {"C3"}, "hero C3 appears twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    LevelConfig config;
    std::string problem;
    EXPECT_FALSE(LevelTexts::ParseQueue(c.field, config, &problem));
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    EXPECT_EQ(config.listEnemy, c.heroes);
    // Heroes and weapons are matched by index, so a dropped entry must leave neither list longer
    // than the other.
    EXPECT_EQ(config.list_weaponID.size(), config.listEnemy.size());
  }
}

TEST(LevelTextsTest, SpeedsTakeADecimalCommaOrPoint) {
  // After a second comma the rest is ignored, so 1,2,9 reads 1.2, while a point followed by a
  // comma, as in 1.5,2, is refused. 0,05 checks that the zero after the comma is kept and does not
  // give 0.5.
  const std::pair<const char*, float> good[] = {{"1,05", 1.05f}, {" 0,8 ", 0.8f}, {"1.25", 1.25f},
                                                {"2", 2.0f},     {"1,2,9", 1.2f}, {"0,05", 0.05f}};
  for (const auto& [text, value] : good) {
    SCOPED_TRACE(text);
    // The result is an optional and must hold a value before it is read.
    ASSERT_TRUE(LevelTexts::ParseSpeed(text));
    EXPECT_FLOAT_EQ(*LevelTexts::ParseSpeed(text), value);
  }
  for (const char* bad : {"", "fast", "1,x", "1.5,2", ","}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(LevelTexts::ParseSpeed(bad));
  }
}

TEST(LevelTextsTest, TheFirstLineWithTheKeyGivesTheLevel) {
  const char* text =
      "1-1\t1\tC2\n"
      "1-12\t2\tC3-W5,C7\n"
      "11-2\t1\tC9\n"
      " 1-2 \t 3 \t C4, C5-W9 ,C6\n"
      "1-2\t1\tC8\n";
  rf::LogCapture log;
  // The key must equal the whole trimmed first field. 11-2 contains 1-2 but is passed over, the
  // fourth line matches despite its blanks, and the later line with C8 is never used.
  std::optional<LevelConfig> config = LevelTexts::FindLevelConfig(text, "LevelConfig.txt", "1-2");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->state, "1-2");
  EXPECT_EQ(config->numberEnemy, 3);
  EXPECT_EQ(config->listEnemy, (std::vector<std::string>{"C4", "C5", "C6"}));
  EXPECT_EQ(config->list_weaponID, (std::vector<WeaponID>{WeaponID::None, WeaponID::W9, WeaponID::None}));
  config = LevelTexts::FindLevelConfig(text, "LevelConfig.txt", "1-12");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->listEnemy, (std::vector<std::string>{"C3", "C7"}));
  // Neither successful lookup may log anything; the failed one below adds the one expected line.
  EXPECT_TRUE(log.Lines().empty());

  EXPECT_FALSE(LevelTexts::FindLevelConfig(text, "LevelConfig.txt", "2-1"));
  EXPECT_EQ(log.Count("\"LevelConfig.txt\" has no line for level 2-1"), 1);
}

TEST(LevelTextsTest, ABrokenConfigurationLineIsLoggedWithFileAndLine) {
  // Each line but the first breaks one rule: a count that is not a number, a missing queue field,
  // a count of 3 against two heroes, and a repeated hero. Line numbers in the messages start at 1.
  const char* text =
      "1-1\t1\tC2\n"
      "1-2\ttwo\tC3,C4\n"
      "1-3\t1\n"
      "1-4\t3\tC3,C4\n"
      "1-5\t1\tC3,C3\n";
  const std::pair<const char*, const char*> cases[] = {
      {"1-2", "\"map1.txt\" line 2: the number of enemies \"two\""},
      {"1-3", "\"map1.txt\" line 3: expected the key"},
      {"1-4", "\"map1.txt\" line 4: the number of enemies 3 exceeds the queue of 2"},
      {"1-5", "\"map1.txt\" line 5: hero C3 appears twice"},
  };
  for (const auto& [key, message] : cases) {
    SCOPED_TRACE(key);
    rf::LogCapture log;
    // A broken line gives no configuration at all, even where ParseQueue alone would keep the good
    // entries.
    EXPECT_FALSE(LevelTexts::FindLevelConfig(text, "map1.txt", key));
    EXPECT_EQ(log.Count(message), 1) << (log.Lines().empty() ? "" : log.Lines()[0]);
  }
}

TEST(LevelTextsTest, StatsRowsOfTheLevelAreTakenInTheModesColumnsUntilTheQueueIsFull) {
  // Field 1 is never read; each row: level, id, then four groups of ATK, DEF, HP, speed.
  const char* text =
      "1\tC2\t10\t1\t100\t0,8\t20\t2\t200\t0,9\t30\t3\t300\t1,0\t40\t4\t400\t1,1\n"
      "2\tC3\t11\t1.5\t110\t0,81\t21\t2.5\t210\t0,91\t31\t3.5\t310\t1,01\t41\t4.5\t410\t1,11\n"
      "12\tC4\t99\t9\t990\t9\t99\t9\t990\t9\t99\t9\t990\t9\t99\t9\t990\t9\n"
      "2\tanything\t12\t1\t120\t0.82\t22\t2\t220\t0,92\t32\t3\t320\t1,02\t42\t4\t420\t1,12\n"
      "2\tC5\t13\t1\t130\t0,83\t23\t2\t230\t0,93\t33\t3\t330\t1,03\t43\t4\t430\t1,13";
  // The number beside each mode is the ATK of the first level 2 row in that mode's columns, and
  // the other expected values are computed from it. For Hard, 21 gives DEF 21 / 10 + 0.4 = 2.5, HP
  // 210 and speed 0.81 + 0.1 * 1 = 0.91.
  const std::pair<MODE, float> modes[] = {
      {MODE::Normal, 11.0f}, {MODE::Hard, 21.0f}, {MODE::SrazyHard, 31.0f}, {MODE::Nightmare, 41.0f}};
  for (const auto& [mode, atk] : modes) {
    SCOPED_TRACE(EnumName(mode));
    rf::LogCapture log;
    std::vector<CharacterFormat> stats;
    ASSERT_TRUE(LevelTexts::ReadEnemyStats(text, "EnemyInfo.txt", 2, mode, 2, stats));
    ASSERT_EQ(stats.size(), 2u);  // the third row of level 2 is not needed
    EXPECT_FLOAT_EQ(stats[0].ATK, atk);
    EXPECT_FLOAT_EQ(stats[0].DEF, atk / 10.0f + 0.4f);
    EXPECT_FLOAT_EQ(stats[0].HP, atk * 10.0f);
    EXPECT_FLOAT_EQ(stats[0].Speed, 0.81f + 0.1f * static_cast<float>(LevelTexts::ModeColumnGroup(mode)));
    // The second level 2 row has an ATK one higher in every mode; taking the level 12 row that
    // stands between them would give 99.
    EXPECT_FLOAT_EQ(stats[1].ATK, atk + 1.0f);  // a row of the level further down, not level 12
    EXPECT_TRUE(log.Lines().empty());
  }
  // Too few rows for the queue: what there is, and a line naming the file.
  rf::LogCapture log;
  std::vector<CharacterFormat> stats;
  // Level 1 has a single row for a queue of two: the call fails but leaves that row in the list.
  EXPECT_FALSE(LevelTexts::ReadEnemyStats(text, "EnemyInfo.txt", 1, MODE::Normal, 2, stats));
  EXPECT_EQ(stats.size(), 1u);
  EXPECT_EQ(log.Count("\"EnemyInfo.txt\" has 1 usable lines for level 1, the queue needs 2"), 1);
}

TEST(LevelTextsTest, ABrokenStatsRowIsSkippedAndLoggedWithFileAndLine) {
  const char* text =
      "3\tC2\t10\t1\t100\t0,8\t20\t2\t200\t0,9\t30\t3\t300\t1,0\t40\t4\t400\t1,1\n"
      "3\tC3\t11\t1\n"
      "3\tC4\t12\t1\t120\t0,8\t22\t2\tlots\t0,9\t32\t3\t320\t1,0\t42\t4\t420\t1,1\n"
      "3\tC5\t13\t1\t130\t0,8\t23\t2\t230\t0,9\t33\t3\t330\t1,0\t43\t4\t430\t1,1";
  rf::LogCapture log;
  std::vector<CharacterFormat> stats;
  // Hard's columns are read, so the short row and the row with lots as Hard's HP are both skipped,
  // and rows one and four fill the queue with ATK 20 and 23. The result is still false: one broken
  // row is enough for that, even with the queue full.
  EXPECT_FALSE(LevelTexts::ReadEnemyStats(text, "map4/EnemyInfo.txt", 3, MODE::Hard, 2, stats));
  ASSERT_EQ(stats.size(), 2u);
  EXPECT_FLOAT_EQ(stats[0].ATK, 20.0f);
  EXPECT_FLOAT_EQ(stats[1].ATK, 23.0f);
  EXPECT_EQ(log.Count("\"map4/EnemyInfo.txt\" line 2: expected ATK, DEF, HP and speed of Hard"), 1);
  EXPECT_EQ(log.Count("\"map4/EnemyInfo.txt\" line 3:"), 1);
}

// These numbers fix the order of the four column groups in the stats rows; the speed expected in
// the stats test above is computed from them.
TEST(LevelTextsTest, ModeColumnGroups) {
  EXPECT_EQ(LevelTexts::ModeColumnGroup(MODE::Normal), 0u);
  EXPECT_EQ(LevelTexts::ModeColumnGroup(MODE::Hard), 1u);
  EXPECT_EQ(LevelTexts::ModeColumnGroup(MODE::SrazyHard), 2u);
  EXPECT_EQ(LevelTexts::ModeColumnGroup(MODE::Nightmare), 3u);
  EXPECT_EQ(LevelTexts::ModeColumnGroup(MODE{}), 0u);  // any other value reads Normal's columns
}

}  // namespace
}  // namespace game
