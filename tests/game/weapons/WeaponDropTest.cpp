// The weapon drop table: its text, the asset built from it, and the thresholds of every mode
// and map of the campaign.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/weapons/WeaponDropData.h"
#include "tests/engine/content/TempResourceRoot.h"

namespace game {
namespace {

// Checks WeaponDrop from text to lookup: LoadData parses a tab-separated table of 20 lines,
// ToAssetText and ReadAssetText carry it through the JSON asset, Load reads that asset, and
// GetRatio finds the three thresholds of a mode and map. Faults are logged, and fallback values
// take the place of what could not be read or found. Temporary resource roots supply made-up
// tables; the last test reads the shipped one and checks how its thresholds grow.
constexpr MODE kModes[] = {MODE::Normal, MODE::Hard, MODE::SrazyHard, MODE::Nightmare};

// 20 lines: entry n (0-based) holds n, n + 100, n + 200.
std::string NumberedTable() {
  std::string text;
  for (int n = 0; n < 20; ++n) {
    text += "line " + std::to_string(n + 1) + "\t" + std::to_string(n) + "\t " + std::to_string(n + 100) +
            " \t" + std::to_string(n + 200) + "\n";
  }
  // The extra line has no numbers, so a load that succeeds without a log line proves that it was
  // not parsed.
  return text + "extra\tnot\ta\tnumber\n";  // later lines are ignored
}

TEST(WeaponDropTest, LineOfModeAndMapGivesItsThresholds) {
  rf::test::TempResourceRoot root;
  root.Write("WeaponConfig/Table.txt", NumberedTable());
  rf::LogCapture log;
  WeaponDrop table;
  ASSERT_TRUE(table.LoadData("WeaponConfig/Table"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(table.path, "WeaponConfig/Table");
  ASSERT_EQ(table.listRatioDrop.size(), 4u);
  for (int mode = 1; mode <= 4; ++mode) {
    for (int map = 1; map <= 5; ++map) {
      // Modes come in blocks of five maps: mode 3, map 4 is entry (3 - 1) * 5 + 4 - 1 = 13, so its
      // thresholds are 13, 113 and 213.
      int n = (mode - 1) * 5 + map - 1;
      EXPECT_EQ(table.GetRatio(static_cast<MODE>(mode), map), (std::array<int, 3>{n, n + 100, n + 200}));
    }
  }
  // The built asset reads back to the same table.
  WeaponDrop again;
  ASSERT_TRUE(again.ReadAssetText(table.ToAssetText(), "WeaponDrop.json"));
  EXPECT_EQ(again.ToAssetText(), table.ToAssetText());
  EXPECT_EQ(again.GetRatio(MODE::SrazyHard, 4), (std::array<int, 3>{13, 113, 213}));

  // LoadData replaces what was there.
  std::string ones;
  for (int n = 0; n < 20; ++n) ones += "x\t1\t1\t1\n";
  root.Write("WeaponConfig/Ones.txt", ones);
  ASSERT_TRUE(table.LoadData("WeaponConfig/Ones"));
  EXPECT_EQ(table.GetRatio(MODE::Nightmare, 5), (std::array<int, 3>{1, 1, 1}));
}

TEST(WeaponDropTest, BrokenOrMissingLinesAreLoggedWithFileAndLine) {
  rf::test::TempResourceRoot root;
  std::string text;
  for (int n = 1; n <= 17; ++n) {
    if (n == 4)
      text += "short\t1\t2\n";  // fewer than four fields
    else if (n == 9)
      text += "label\t1\tmany\t3\n";  // not a number
    else
      text += "ok\t3\t2\t1\n";
  }
  root.Write("WeaponConfig/Broken.txt", text);
  rf::LogCapture log;
  WeaponDrop table;
  EXPECT_FALSE(table.LoadData("WeaponConfig/Broken"));
  EXPECT_EQ(log.Count("\"WeaponConfig/Broken.txt\" line 4: expected a label"), 1);
  EXPECT_EQ(log.Count("\"WeaponConfig/Broken.txt\" line 9: expected a label"), 1);
  EXPECT_EQ(log.Count("\"WeaponConfig/Broken.txt\" line 18:"), 1);  // the last line, ""
  EXPECT_EQ(log.Count("line 19: missing"), 1);
  EXPECT_EQ(log.Count("line 20: missing"), 1);
  // A false return does not mean an empty table: the good lines are kept, and a broken one leaves
  // zeros.
  EXPECT_EQ(table.GetRatio(MODE::Normal, 3), (std::array<int, 3>{3, 2, 1}));
  EXPECT_EQ(table.GetRatio(MODE::Normal, 4), (std::array<int, 3>{0, 0, 0}));

  EXPECT_FALSE(WeaponDrop::mapWeaponDrop("a\t1\t2"));
  EXPECT_FALSE(WeaponDrop::mapWeaponDrop(""));
  // The label is skipped, blanks around a number are allowed and fields after the fourth are
  // ignored.
  ASSERT_TRUE(WeaponDrop::mapWeaponDrop("a\t 4 \t3\t2\tmore"));
  EXPECT_EQ(WeaponDrop::mapWeaponDrop("a\t 4 \t3\t2\tmore")->ratioDrop, (std::array<int, 3>{4, 3, 2}));

  log.Clear();
  EXPECT_FALSE(table.LoadData("WeaponConfig/Absent"));
  EXPECT_TRUE(log.Contains("WeaponConfig/Absent"));
}

TEST(WeaponDropTest, AModeOrMapOutsideTheTableIsLoggedAndGivesOnes) {
  WeaponDrop empty;
  rf::LogCapture log;
  EXPECT_EQ(empty.GetRatio(MODE::Normal, 1), (std::array<int, 3>{1, 1, 1}));
  WeaponDrop shipped = WeaponDrop::Load();
  EXPECT_EQ(shipped.GetRatio(MODE::Hard, 0), (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(shipped.GetRatio(MODE::Hard, 6), (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(shipped.GetRatio(MODE{}, 2), (std::array<int, 3>{1, 1, 1}));
  // One line for the empty table and three for the shipped one: map 0, map 6 and mode 0, which lie
  // outside maps 1 to 5 and modes 1 to 4.
  EXPECT_EQ(log.Count("weapon drop table has no entry"), 4);

  // The temporary root comes after the shipped table is loaded, because from here on Load finds
  // the file written below.
  rf::test::TempResourceRoot root;
  root.Write("WeaponConfig/WeaponDrop.json",
             R"({"path": "x", "listRatioDrop": [{"mapWeaponDrop": [{"ratioDrop": [2, 1]}]}]})");
  log.Clear();
  WeaponDrop bad = WeaponDrop::Load();
  EXPECT_GE(log.Count("WeaponConfig/WeaponDrop.json"), 3);  // modes, maps and the short ratio
  // The third number is absent from the JSON and reads as 0, while the two given ones are kept.
  EXPECT_EQ(bad.GetRatio(MODE::Normal, 1), (std::array<int, 3>{2, 1, 0}));
}

TEST(WeaponDropTest, ShippedTableEqualsAFreshBuildAndCoversEveryModeAndMap) {
  rf::LogCapture log;
  WeaponDrop shipped = WeaponDrop::Load();
  EXPECT_EQ(shipped.path, WeaponDrop::kTextPath);
  WeaponDrop built;
  ASSERT_TRUE(built.LoadData(shipped.path));
  // The asset must match the text table exactly, so a change to the text file needs the asset
  // built again.
  EXPECT_EQ(rf::Resources::LoadAssetText(WeaponDrop::kAssetPath).value_or(""), built.ToAssetText());
  for (size_t m = 0; m < 4; ++m) {
    for (int map = 1; map <= 5; ++map) {
      SCOPED_TRACE(std::string(EnumName(kModes[m])) + " map" + std::to_string(map));
      std::array<int, 3> ratio = shipped.GetRatio(kModes[m], map);
      EXPECT_GE(ratio[2], 1);         // a weapon survives at least one clash
      EXPECT_GE(ratio[0], ratio[1]);  // a hurt arm loses it sooner
      EXPECT_GE(ratio[1], ratio[2]);
      if (m > 0) {
        // From one mode to the next the first threshold must rise; from map to map it may stay the
        // same but not fall.
        EXPECT_GT(ratio[0], shipped.GetRatio(kModes[m - 1], map)[0]);
      }
      if (map > 1) {
        EXPECT_GE(ratio[0], shipped.GetRatio(kModes[m], map - 1)[0]);
      }
    }
  }
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace game
