// The gold and experience of the campaign levels: the shipped assets equal a build of their
// texts, and they grow with the level, the mode and the map; the import step itself.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/economy/GoldExp.h"
#include "tests/engine/content/TempResourceRoot.h"

namespace game {
namespace {

// Checks the gold and experience tables in three ways: shipped assets against a rebuild from their
// texts, loaded tables against their neighbours in level, mode and map, and the import on small
// texts in a temporary resource root. GoldExp::LoadData builds a table from text, while
// GoldExp::Load reads a finished asset. The modes stand here from easiest to hardest, and the
// growth test relies on that order when it takes the previous index as the easier mode.
constexpr MODE kModes[] = {MODE::Normal, MODE::Hard, MODE::SrazyHard, MODE::Nightmare};

TEST(ProgressionContentTest, ShippedAssetsEqualAFreshBuildOfTheirTexts) {
  for (int map = 1; map <= GoldExp::kMaps; ++map) {
    for (MODE mode : kModes) {
      SCOPED_TRACE(GoldExp::AssetPath(map, mode));
      rf::LogCapture log;
      GoldExp built;
      // The mode has to be set before LoadData, since it selects the columns that are read.
      built.mode = mode;
      EXPECT_TRUE(built.LoadData("map" + std::to_string(map)));
      // This compares the stored text itself; the comparison after Load also covers reading the
      // asset and writing it out again.
      EXPECT_EQ(rf::Resources::LoadAssetText(GoldExp::AssetPath(map, mode)).value_or(""),
                built.ToAssetText());
      GoldExp shipped = GoldExp::Load(map, mode);
      EXPECT_EQ(shipped.ToAssetText(), built.ToAssetText());
      // The capture has been open since before the build, so a line logged by either the import or
      // the load fails the test.
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

TEST(ProgressionContentTest, PayGrowsWithLevelModeAndMap) {
  for (int map = 1; map <= GoldExp::kMaps; ++map) {
    for (size_t m = 0; m < 4; ++m) {
      GoldExp table = GoldExp::Load(map, kModes[m]);
      SCOPED_TRACE(GoldExp::AssetPath(map, kModes[m]));
      // Fatal on purpose: the loop below dereferences Level(1) to Level(15) without checking them.
      ASSERT_EQ(table.listGoldExpRewardMap.size(), 15u);
      EXPECT_EQ(table.idMap, map);
      for (int level = 1; level <= 15; ++level) {
        GoldExpMap entry = *table.Level(level);
        EXPECT_EQ(entry.idMap, std::to_string(map) + "-" + std::to_string(level));
        EXPECT_GT(entry.gold, 0);
        EXPECT_GT(entry.exp, 0);
        if (level > 1) {
          EXPECT_GT(entry.gold, table.Level(level - 1)->gold);
          EXPECT_GT(entry.exp, table.Level(level - 1)->exp);
        }
        if (m > 0) {
          GoldExpMap easier = *GoldExp::Load(map, kModes[m - 1]).Level(level);
          EXPECT_GT(entry.gold, easier.gold);
          EXPECT_GT(entry.exp, easier.exp);
        }
        if (map > 1) {
          GoldExpMap earlier = *GoldExp::Load(map - 1, kModes[m]).Level(level);
          EXPECT_GT(entry.gold, earlier.gold);
          // Gold must rise from map to map, but experience may stay equal.
          EXPECT_GE(entry.exp, earlier.exp);
        }
      }
      // Levels count from 1, so 0 and 16 lie just outside the 15 entries and give nothing.
      EXPECT_FALSE(table.Level(0));
      EXPECT_FALSE(table.Level(16));
    }
  }
}

TEST(ProgressionContentTest, TheImportTakesTheColumnsOfItsMode) {
  rf::test::TempResourceRoot root;
  // In the first row each number equals its column, so the gold value tells which column was read:
  // Hard must give 3 and 4. The second row is ten times as large, and its padded 10 checks that
  // spaces are tolerated.
  root.Write("GoldExp/map3/GoldExpMap3.txt", "1\t2\t3\t4\t5\t6\t7\t8\n 10 \t20\t30\t40\t50\t60\t70\t80");
  const std::pair<MODE, int> cases[] = {
      {MODE::Normal, 1}, {MODE::Hard, 3}, {MODE::SrazyHard, 5}, {MODE::Nightmare, 7}};
  for (const auto& [mode, gold] : cases) {
    GoldExp data;
    data.mode = mode;
    ASSERT_TRUE(data.LoadData("map3"));
    ASSERT_EQ(data.listGoldExpRewardMap.size(), 2u);
    EXPECT_EQ(data.idMap, 3);
    EXPECT_EQ(data.listGoldExpRewardMap[0].gold, gold);
    EXPECT_EQ(data.listGoldExpRewardMap[0].exp, gold + 1);
    EXPECT_EQ(data.listGoldExpRewardMap[1].gold, gold * 10);
    EXPECT_EQ(data.listGoldExpRewardMap[1].idMap, "3-2");
  }
  // A bad line is reported with its file and number; map 0 loads nothing.
  root.Write("GoldExp/map2/GoldExpMap2.txt", "1\t2\t3\t4\t5\t6\t7\t8\n1\t2\tthree");
  rf::LogCapture log;
  GoldExp bad;
  // One bad line makes the whole load return false, although the first line is well formed.
  EXPECT_FALSE(bad.LoadData("map2"));
  EXPECT_EQ(log.Count("GoldExp/map2/GoldExpMap2.txt\" line 2"), 1);
  GoldExp none;
  EXPECT_FALSE(none.LoadData("map0"));
  EXPECT_TRUE(none.listGoldExpRewardMap.empty());
}

}  // namespace
}  // namespace game
