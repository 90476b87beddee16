// The player level: the cumulative experience table, level-ups, progress and the info text.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/GameData.h"
#include "game/economy/PlayerLevel.h"
#include "game/economy/PlayerLevelManager.h"
#include "game/shell/TaskUtil.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game {
namespace {

// Experience is fed to PlayerLevelManager, and the tests read the outcome from its current level,
// its two callbacks, the values stored through GameData and the info text. The rows come from
// PlayerLevel::ParseTable, or from the shipped table when a test leaves the list alone. Manager
// replaces the rows of the shared instance, so it has to run before the first UpdateExp of a test
// that counts on the small table.
class PlayerLevelTest : public testing::EconomyTest {
 protected:
  PlayerLevelManager* Manager(std::vector<PlayerLevel> rows) {
    PlayerLevelManager* manager = PlayerLevelManager::Instance();
    manager->listLevelExp = std::move(rows);
    return manager;
  }
  // The text holds the step to each level, the rows hold running totals: steps 0, 100 and 150
  // become 0, 100 and 250.
  static std::vector<PlayerLevel> Example() {
    return PlayerLevel::ParseTable("1\t0\n2\t100\n3\t150", "example");
  }
};

TEST_F(PlayerLevelTest, TheTableSumsItsSteps) {
  EXPECT_EQ(Example(), (std::vector<PlayerLevel>{{1, 0}, {2, 100}, {3, 250}}));
  // Blank lines are skipped; a bad line is reported and left out.
  rf::LogCapture log;
  std::vector<PlayerLevel> rows =
      PlayerLevel::ParseTable("1\t0\n\n2\tten\n3\t 40 \n4\t5000000000\n", "t.txt");
  EXPECT_EQ(rows, (std::vector<PlayerLevel>{{1, 0}, {3, 40}, {4, 5000000040}}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("t.txt\" line 3"), std::string::npos);
  // Steps that would sum past the range hold the total at its top.
  rows = PlayerLevel::ParseTable("1\t9223372036854775000\n2\t9223372036854775000\n3\t5", "big.txt");
  // The first total leaves room for only 807 more, so the second step is cut off at INT64_MAX and
  // the third cannot move it.
  EXPECT_EQ(rows, (std::vector<PlayerLevel>{{1, 9223372036854775000}, {2, INT64_MAX}, {3, INT64_MAX}}));
}

TEST_F(PlayerLevelTest, ExperienceRaisesTheLevelAndStoresTheProgress) {
  PlayerLevelManager* manager = Manager(Example());
  std::vector<int> levels;
  std::vector<float> progress;
  manager->Register([&](const std::any& v) { levels.push_back(std::any_cast<int>(v)); },
                    [&](float p) { progress.push_back(p); });
  manager->UpdateExp(120);
  EXPECT_EQ(manager->currentLevel, 2);
  // Level 2 runs from 100 to 250, a width of 150; at 120 there are 130 still to go.
  EXPECT_NEAR(progress.back(), 1.0f - 130.0f / 150.0f, 1e-5f);  // about 0.133
  EXPECT_EQ(GameData::PlayerLevel(), 2);
  EXPECT_EQ(GameData::PlayerExp(), 120);
  EXPECT_NEAR(GameData::ProcessingLevel(), 0.1333f, 1e-3f);
  // The text sets the total experience against the next row's total, not the part earned within
  // the level.
  EXPECT_EQ(manager->GetInforExp(), "120/250");

  // 120 + 200 = 320, which is beyond the last total of 250.
  manager->UpdateExp(200);  // past the last row: the top level, full bar
  EXPECT_EQ(manager->currentLevel, 3);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(levels, (std::vector<int>{2, 3}));

  manager->UpdateExp(0);  // stores again and calls both
  EXPECT_EQ(levels.size(), 3u);
  EXPECT_EQ(progress.size(), 3u);
  manager->Remove();
  manager->UpdateExp(10);
  EXPECT_EQ(levels.size(), 3u);
}

TEST_F(PlayerLevelTest, SeveralLevelsAtOnceAndAStoredLevelAboveTheTableStays) {
  PlayerLevelManager* manager = Manager(Example());
  manager->UpdateExp(260);
  EXPECT_EQ(manager->currentLevel, 3);

  TearDown();
  SetUp();
  // The stored values go in before Manager asks for the instance, because the level is expected to
  // be 7 without a further loading call.
  rf::Prefs::SetInt("PlayerLevel", 7);
  rf::Prefs::SetInt("PlayerExp", 50);
  manager = Manager(Example());
  EXPECT_EQ(manager->currentLevel, 7);
  manager->UpdateExp(10);
  // 60 experience would reach only level 1 in this table, yet the higher stored level is not
  // lowered.
  EXPECT_EQ(manager->currentLevel, 7);
  EXPECT_EQ(GameData::PlayerLevel(), 7);
  EXPECT_FLOAT_EQ(GameData::ProcessingLevel(), 1.0f);
}

TEST_F(PlayerLevelTest, TheShippedTableHasAHundredRisingLevels) {
  PlayerLevelManager* manager = PlayerLevelManager::Instance();
  const std::vector<PlayerLevel>& rows = manager->listLevelExp;
  ASSERT_GE(rows.size(), 100u);
  EXPECT_EQ(rows[0], (PlayerLevel{1, 0}));
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Level, static_cast<int>(i) + 1);
    // Each step must be larger than the one before it; the first has no predecessor and is
    // compared with 0.
    EXPECT_GT(rows[i].Exp - rows[i - 1].Exp, i > 1 ? rows[i - 1].Exp - rows[i - 2].Exp : 0)
        << "level " << i + 1;
  }
  // At the top level the info reads the last row's total.
  rf::Prefs::SetInt("PlayerLevel", 100);
  // The instance already exists, so its own level is set along with the stored one.
  manager->currentLevel = 100;
  EXPECT_EQ(manager->GetInforExp(), "0/" + TaskUtil::Convert(rows[99].Exp));
}

}  // namespace
}  // namespace game
