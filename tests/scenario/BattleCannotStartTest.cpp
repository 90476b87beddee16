// A campaign battle whose level record, enemy queue or hero cannot be read does not start: one
// line names the file, a headless run ends with status 4 at once, and a player in a window goes
// back to the menu. (Before, the arena waited for ever for an enemy or a player.) The stamina
// paid at the FIGHT button is not lost to a battle that never started: it goes back at once, or
// at the next start when the game ended in between, and it stays spent once the battle began.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/RunEnd.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "game/economy/BattleStamina.h"
#include "tests/support/RunGame.h"
#include "tests/support/Taps.h"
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

// A returning player (past the first fight and the name screen, today's login reward taken) with
// full stamina, in the menu; FIGHT is pressed on map1's first level through the real taps.
class PaidBattle {
 public:
  explicit PaidBattle(const std::string& profilePath) : profilePath_(profilePath) {
    auto store = rf::PrefsStore::Open(profilePath);
    for (const char* key :
         {"bStartTutorial", "CheckUpdate_Qel", "bCompleteFight", "StartGame", "DayRewarded_day1"})
      store->SetInt(key, 1);
  }
  ~PaidBattle() { session.Stop(); }

  void Launch(bool headless) {
    app::CommandLine options;
    options.headless = headless;
    options.profilePath = profilePath_;
    options.seed = 1;
    options.now = "2026-03-07T09:00:00";
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
  }
  bool StepUntilScene(const char* name) {
    for (int i = 0; i < 900; ++i) {
      session.StepFrames(1);
      if (rf::SceneManager::ActiveScene()->Name() == name) return true;
    }
    return false;
  }
  bool Tap(const char* name) {
    for (int i = 0; i < 600; ++i) {
      if (testsupport::TapButton(name)) {
        session.StepFrames(30);
        return true;
      }
      session.StepFrames(1);
    }
    return false;
  }
  // Menu, CAMPAIGN, level 1, FIGHT.
  void PressFight(bool headless) {
    Launch(headless);
    ASSERT_TRUE(StepUntilScene("Menu"));
    session.StepFrames(60);
    ASSERT_TRUE(Tap("btnCampaign"));
    ASSERT_TRUE(Tap("btnLevel1"));
    ASSERT_TRUE(Tap("btnFight"));
  }
  int Stored(const char* key) {
    auto store = rf::PrefsStore::Open(profilePath_);
    return store->GetInt(key, -1);
  }

  app::GameSession session;

 private:
  std::string profilePath_;
};

TEST_P(BattleCannotStartTest, TheStaminaPaidForItGoesBackAtOnceAndIntoTheFile) {
  rf::Resources::SetRoot(BrokenResources());
  for (bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    std::string profile = dir.File(headless ? "headless.db" : "window.db");
    {
      PaidBattle battle(profile);
      rf::LogCapture log;
      battle.PressFight(headless);
      battle.session.StepSeconds(2);
      EXPECT_EQ(log.Count("the battle cannot start"), 1);
      EXPECT_EQ(log.Count("5 stamina given back"), 1);
      EXPECT_EQ(log.Count("EnemySpawner"), 0) << "no enemy is looked for after the refusal";
      if (!headless) {
        EXPECT_EQ(rf::SceneManager::ActiveScene()->Name(), "Menu");
      }
      EXPECT_EQ(battle.Stored("Stamina"), 100) << "given back in the file, not only in memory";
      EXPECT_EQ(battle.Stored(game::BattleStamina::kHeldKey), -1);
    }
    rf::RunEnd::Reset();
  }
  rf::Resources::SetRoot(RAGFIGHT_SOURCE_RESOURCES);
}

class BattleStaminaTest : public testing::Test {
 protected:
  void TearDown() override { rf::RunEnd::Reset(); }
  testsupport::TempDir dir;
};

TEST_F(BattleStaminaTest, ABattleThatStartedKeepsItsStaminaSpentAcrossARestart) {
  std::string profile = dir.File("p.db");
  {
    PaidBattle battle(profile);
    battle.PressFight(true);
    ASSERT_TRUE(battle.StepUntilScene("Main"));
    battle.session.StepFrames(10);
    EXPECT_EQ(battle.Stored("Stamina"), 95);
    EXPECT_EQ(battle.Stored(game::BattleStamina::kHeldKey), -1) << "spent for good once the battle began";
  }
  PaidBattle again(profile);
  again.Launch(true);
  ASSERT_TRUE(again.StepUntilScene("Menu"));
  EXPECT_EQ(again.Stored("Stamina"), 95);
}

// A charge the last run left held (it ended while the battle loaded) goes back at the next
// start, once; a held value larger than one battle's price is not believed.
TEST_F(BattleStaminaTest, AChargeStillHeldFromARunThatEndedWhileLoadingGoesBackAtTheNextStart) {
  struct Case {
    int stamina, held, after;
  } cases[] = {{95, 5, 100}, {40, 1000000, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE("held " + std::to_string(c.held));
    std::string profile = dir.File("held" + std::to_string(c.held) + ".db");
    PaidBattle battle(profile);
    {
      auto store = rf::PrefsStore::Open(profile);
      store->SetInt("Stamina", c.stamina);
      store->SetInt(game::BattleStamina::kHeldKey, c.held);
    }
    rf::LogCapture log;
    battle.Launch(true);
    ASSERT_TRUE(battle.StepUntilScene("Menu"));
    EXPECT_EQ(battle.Stored("Stamina"), c.after);
    EXPECT_EQ(battle.Stored(game::BattleStamina::kHeldKey), -1);
    EXPECT_EQ(log.Count("held for a battle that never started"), 1);
  }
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
