// A campaign battle whose level record, enemy queue or hero cannot be read does not start: one
// line names the file, a headless run ends with status 4 at once, and a player in a window goes
// back to the menu. (Before, the arena waited for ever for an enemy or a player.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/RunEnd.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct BrokenContent {
  const char* name;
  const char* file;      // under resources/
  const char* contents;  // nullptr: removed
  const char* line;      // part of the one line
};

void PrintTo(const BrokenContent& c, std::ostream* out) { *out << c.name; }

class BattleCannotStartTest : public testing::TestWithParam<BrokenContent> {
 protected:
  // A copy of the shipped resources with the case's file broken.
  std::string BrokenResources() {
    fs::path root = dir.Path() / "resources";
    fs::copy(RAGFIGHT_SOURCE_RESOURCES, root, fs::copy_options::recursive);
    const BrokenContent& c = GetParam();
    fs::path file = root / c.file;
    if (c.contents) {
      testsupport::WriteFile(file.string(), c.contents);
    } else {
      fs::remove(file);
    }
    return root.string();
  }

  testsupport::TempDir dir;
};

TEST_P(BattleCannotStartTest, HeadlessTheRunEndsAtOnceWithStatusFourAndOneLine) {
  std::string resources = BrokenResources();
  testsupport::GameRun run = testsupport::RunGame(
      "--headless --scene Main --level map1/Normal/1 --autoplay --seconds 60 --profile " + dir.File("p.db"),
      "RAGFIGHT_RESOURCES=" + resources);
  EXPECT_EQ(run.status, 4) << run.output;
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
  EXPECT_NE(run.output.find("the battle cannot start"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(GetParam().line), std::string::npos) << run.output;
}

TEST_P(BattleCannotStartTest, InAWindowThePlayerGoesBackToTheMenu) {
  rf::Resources::SetRoot(BrokenResources());
  app::CommandLine options;
  options.profilePath = dir.File("p.db");
  options.scene = "Main";
  options.level = "map1/Normal/1";
  app::GameSession session;
  std::string error;
  rf::LogCapture log;
  ASSERT_TRUE(session.Start(options, error)) << error;
  session.StepSeconds(3);
  rf::Scene* active = rf::SceneManager::ActiveScene();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->Name(), "Menu");
  EXPECT_FALSE(rf::RunEnd::Requested());
  EXPECT_EQ(log.Count("the battle cannot start"), 1);
  session.Stop();
  rf::Resources::SetRoot(RAGFIGHT_SOURCE_RESOURCES);
}

INSTANTIATE_TEST_SUITE_P(
    Content, BattleCannotStartTest,
    testing::Values(
        BrokenContent{"LevelMissing", "EnemyInMap/map1/Normal/Spawner1.json", nullptr, "Spawner1.json"},
        BrokenContent{"LevelMalformed", "EnemyInMap/map1/Normal/Spawner1.json",
                      "{\"levelConfig\": {\"listEnemy\": [", "Spawner1.json\" is malformed at line 1"},
        BrokenContent{"QueueEmpty", "EnemyInMap/map1/Normal/Spawner1.json",
                      "{\"levelConfig\": {\"listEnemy\": [], \"list_weaponID\": [], \"numberEnemy\": 0}}",
                      "Spawner1.json\" holds no enemy queue"},
        BrokenContent{"NoHeroes", "CharacterConfig/CharResources.txt", "",
                      "CharacterConfig/CharResources.txt"}),
    [](const testing::TestParamInfo<BrokenContent>& info) { return info.param.name; });

}  // namespace
