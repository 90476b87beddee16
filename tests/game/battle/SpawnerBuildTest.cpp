// Building a level record from its two texts, and reading records back at run time, including
// records that are broken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/battle/Spawner.h"
#include "tests/engine/content/TempResourceRoot.h"

namespace game {
namespace {

// Feeds Spawner small hand-written texts and broken records, then checks the queue, weapons, stats
// and log lines that come out. Build works on two texts passed as strings, LoadData fetches them
// from the record's paths, and Load reads a stored record back; the tests of the last two first
// write their files under a temporary resource root. The build and load tests capture the log,
// because good input must log nothing and bad input must name what is wrong. A config row holds a
// map-level key, a count and a comma-separated queue in which a dash attaches a weapon.
const char* kConfig =
    "2-6\t9\tC1\n"  // another map's key comes first
    "1-6\t2\tC3-W5,C7\n"
    "1-6\t1\tC9\n"
    "1-7\t1\tC2-W10";
// A row holds the level, the hero and four groups of ATK, DEF, HP and Speed, one group per mode
// from Normal to Nightmare. Decimals use a comma: C3 in Normal has ATK 50, DEF 5, HP 400 and Speed
// 0.9.
const char* kInfo =
    "6\tC3\t50\t5\t400\t0,9\t60\t6\t500\t1,0\t70\t7\t600\t1,1\t80\t8\t700\t1,2\n"
    "7\tC2\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n"
    "6\tC7\t55\t5.5\t450\t0,95\t65\t6.5\t550\t1,05\t75\t7.5\t650\t1,15\t85\t8.5\t750\t1,25\n"
    "6\tC9\t99\t9\t999\t9\t99\t9\t999\t9\t99\t9\t999\t9\t99\t9\t999\t9";

// Map 1 and level 6 make the key 1-6, which kConfig holds twice, behind another map's row.
Spawner Record(MODE mode) {
  Spawner record = Spawner::Authored(1, mode, 6);
  return record;
}

TEST(SpawnerBuildTest, BuildsTheQueueAndOneStatsEntryPerEnemyInTheModesColumns) {
  // The ATK of C3 differs in each mode, so this one number tells which group of columns was read.
  const std::pair<MODE, float> modes[] = {
      {MODE::Normal, 50.0f}, {MODE::Hard, 60.0f}, {MODE::SrazyHard, 70.0f}, {MODE::Nightmare, 80.0f}};
  for (const auto& [mode, atk] : modes) {
    SCOPED_TRACE(EnumName(mode));
    rf::LogCapture log;
    Spawner record = Record(mode);
    ASSERT_TRUE(record.Build(kConfig, "LevelConfig.txt", kInfo, "EnemyInfo.txt"));
    // The first row with the key wins; the later 1-6 row with C9 neither replaces the queue nor
    // adds to it.
    EXPECT_EQ(record.levelConfig.state, "1-6");
    EXPECT_EQ(record.levelConfig.numberEnemy, 2);
    EXPECT_EQ(record.levelConfig.listEnemy, (std::vector<std::string>{"C3", "C7"}));
    // The weapons run parallel to the enemies: "C3-W5,C7" gives W5 for C3, and None keeps the
    // place of the bare-handed C7.
    EXPECT_EQ(record.levelConfig.list_weaponID, (std::vector<WeaponID>{WeaponID::W5, WeaponID::None}));
    ASSERT_EQ(record.enemisFormat.size(), 2u);
    EXPECT_FLOAT_EQ(record.enemisFormat[0].ATK, atk);
    EXPECT_FLOAT_EQ(record.enemisFormat[1].ATK, atk + 5.0f);
    // C7's DEF is a tenth of C3's ATK plus a half: 5.5 in Normal, 8.5 in Nightmare.
    EXPECT_FLOAT_EQ(record.enemisFormat[1].DEF, atk / 10.0f + 0.5f);
    EXPECT_TRUE(log.Lines().empty());
  }
}

TEST(SpawnerBuildTest, TheLevelComesFromTheRecordsName) {
  rf::LogCapture log;
  Spawner record = Record(MODE::Normal);
  record.name = "Spawner7";  // levelID still says 6: the name wins, with a warning
  ASSERT_TRUE(record.Build(kConfig, "LevelConfig.txt", kInfo, "EnemyInfo.txt"));
  EXPECT_EQ(record.levelConfig.state, "1-7");
  EXPECT_EQ(record.levelConfig.list_weaponID, (std::vector<WeaponID>{WeaponID::W10}));
  EXPECT_EQ(log.Count("\"Spawner7\" has levelID L6"), 1);

  // A name without a number fails the build even though levelID is still set; there is no falling
  // back to the field.
  record.name = "Level";
  log.Clear();
  EXPECT_FALSE(record.Build(kConfig, "LevelConfig.txt", kInfo, "EnemyInfo.txt"));
  EXPECT_EQ(log.Count("\"Level\" is not built"), 1);
}

TEST(SpawnerBuildTest, NothingIsBuiltWithoutLevelIdOrMode) {
  Spawner noLevel = Record(MODE::Hard);
  noLevel.levelID = LEVELID::None;
  Spawner noMode = Record(MODE::Hard);
  // MODE{} is the enum's zero value, which Build takes as no mode.
  noMode.mode = MODE{};
  for (Spawner* record : {&noLevel, &noMode}) {
    rf::LogCapture log;
    // A marker: a refused build must leave the old contents alone, so the check has to come before
    // anything is written.
    record->levelConfig.state = "kept";
    EXPECT_FALSE(record->Build(kConfig, "LevelConfig.txt", kInfo, "EnemyInfo.txt"));
    EXPECT_EQ(record->levelConfig.state, "kept");
    EXPECT_TRUE(record->enemisFormat.empty());
    EXPECT_EQ(log.Count("levelID and mode must be set"), 1);
  }
}

TEST(SpawnerBuildTest, LoadDataReadsTheTextsAtTheRecordsPathsAndRoundTripsThroughTheAsset) {
  rf::test::TempResourceRoot root;
  root.Write("EnemyInMap/map1/LevelConfig.txt", kConfig);
  root.Write("EnemyInMap/map1/EnemyInfo.txt", kInfo);
  rf::LogCapture log;
  Spawner built = Spawner::Authored(1, MODE::SrazyHard, 6);
  ASSERT_TRUE(built.LoadData());
  // AssetPath carries no extension, so it is added for the file. Map, mode and level must match
  // the LEVEL below, or Load looks elsewhere.
  root.Write(Spawner::AssetPath("map1", MODE::SrazyHard, 6) + ".json", built.ToAssetText());

  LEVEL level{"map1", 1, MODE::SrazyHard, 6};
  Spawner loaded = Spawner::Load(level);
  EXPECT_EQ(loaded.pathText, "EnemyInMap/map1/LevelConfig");
  EXPECT_EQ(loaded.pathTextInfo, "EnemyInMap/map1/EnemyInfo");
  EXPECT_EQ(loaded.levelID, LEVELID::L6);
  EXPECT_EQ(loaded.mode, MODE::SrazyHard);
  EXPECT_EQ(loaded._idMap, 1);
  EXPECT_EQ(loaded.levelConfig.state, "1-6");
  EXPECT_EQ(loaded.levelConfig.listEnemy, built.levelConfig.listEnemy);
  EXPECT_EQ(loaded.levelConfig.list_weaponID, built.levelConfig.list_weaponID);
  ASSERT_EQ(loaded.enemisFormat.size(), 2u);
  // Third mode group of C7: the text's 1,15 must come through the JSON as 1.15.
  EXPECT_FLOAT_EQ(loaded.enemisFormat[1].Speed, 1.15f);
  // Comparing the whole text also covers the written fields that are not checked one by one above.
  EXPECT_EQ(loaded.ToAssetText(), built.ToAssetText());
  EXPECT_TRUE(log.Lines().empty());

  // A missing text is logged with its path and builds nothing.
  Spawner other = Spawner::Authored(2, MODE::Normal, 1);
  // The temporary root holds texts for map1 alone, so map2 has nothing to read.
  EXPECT_FALSE(other.LoadData());
  EXPECT_TRUE(log.Contains("EnemyInMap/map2/LevelConfig"));
  EXPECT_TRUE(other.levelConfig.listEnemy.empty());
}

TEST(SpawnerBuildTest, BrokenRecordsAreLoggedAndMadeSafeForTheSpawner) {
  rf::test::TempResourceRoot root;
  // Three enemies but one weapon, a count beyond the queue, and one stats entry.
  root.Write("EnemyInMap/map3/Hard/Spawner4.json", R"({
    "levelID": "L4", "mode": "Hard", "_idMap": 3,
    "levelConfig": {"state": "3-4", "numberEnemy": 5, "listEnemy": ["C1", "C2", "C3"], "list_weaponID": ["W9"]},
    "enemisFormat": [{"ATK": 10, "DEF": 1, "HP": 100, "Speed": 1}]
  })");
  rf::LogCapture log;
  Spawner record = Spawner::Load("map3", MODE::Hard, 4);
  EXPECT_EQ(record.levelConfig.listEnemy.size(), 3u);
  // The short weapon list is filled up with None to the queue's length, so the two lists can again
  // be read by the same index.
  EXPECT_EQ(record.levelConfig.list_weaponID,
            (std::vector<WeaponID>{WeaponID::W9, WeaponID::None, WeaponID::None}));
  // The count of 5 is cut to the three enemies in the queue.
  EXPECT_EQ(record.levelConfig.numberEnemy, 3);
  // Stats are reported but not filled up: one entry stays for three enemies, so code that reads
  // them cannot assume an entry per enemy.
  EXPECT_EQ(record.enemisFormat.size(), 1u);
  EXPECT_EQ(log.Count("EnemyInMap/map3/Hard/Spawner4.json"), 3);
  EXPECT_TRUE(log.Contains("levelConfig.list_weaponID"));
  EXPECT_TRUE(log.Contains("levelConfig.numberEnemy"));
  EXPECT_TRUE(log.Contains("enemisFormat"));

  // Text that is not JSON, and a record that is not there: logged, an empty queue.
  root.Write("EnemyInMap/map3/Hard/Spawner5.json", "{\n  \"levelID\": \"L5\",\n  oops\n}");
  log.Clear();
  Spawner broken = Spawner::Load("map3", MODE::Hard, 5);
  EXPECT_TRUE(broken.levelConfig.listEnemy.empty());
  EXPECT_EQ(log.Count("EnemyInMap/map3/Hard/Spawner5.json"), 1);
  log.Clear();
  Spawner missing = Spawner::Load("map3", MODE::Hard, 6);
  EXPECT_TRUE(missing.levelConfig.listEnemy.empty());
  EXPECT_EQ(missing.levelConfig.numberEnemy, 0);
  EXPECT_TRUE(log.Contains("EnemyInMap/map3/Hard/Spawner6"));
}

TEST(SpawnerBuildTest, LevelIdNames) {
  EXPECT_EQ(LevelIdName(LEVELID::None), "None");
  EXPECT_EQ(LevelIdName(LEVELID::L1), "L1");
  EXPECT_EQ(LevelIdName(LEVELID::L15), "L15");
  // A value past L15 gives an empty name, distinct from the "None" of an unset level.
  EXPECT_EQ(LevelIdName(static_cast<LEVELID>(16)), "");
  EXPECT_EQ(ParseLevelId("L12"), LEVELID::L12);
  // Parsing is case-sensitive, and it ends at L15 just as the naming does.
  EXPECT_EQ(ParseLevelId("l12"), std::nullopt);
  EXPECT_EQ(ParseLevelId("L16"), std::nullopt);
  EXPECT_EQ(Spawner::AssetPath("map2", MODE::Nightmare, 15), "EnemyInMap/map2/Nightmare/Spawner15");
}

}  // namespace
}  // namespace game
