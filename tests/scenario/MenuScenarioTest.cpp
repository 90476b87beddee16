// The menus over whole runs of the game, tapped through as a player would (taps at a button's
// centre through the input routing): a bought hero fights, a won last level opens the next
// map and mode, an armed booster is spent in its battle, settings outlive a restart, the
// rating prompt comes under its conditions, and the bot plays the campaign from a fresh start.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/SettingData.h"
#include "game/fighter/CharacterConfig.h"
#include "game/menus/LevelRules.h"
#include "game/menus/SelectLevelManager.h"
#include "game/shell/LaunchOptions.h"
#include "tests/support/RunGame.h"
#include "tests/support/Taps.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::TapButton;

class MenuScenarioTest : public testing::Test {
 protected:
  void SetUp() override {
    // A returning player past the first fight, the campaign pointer and the name screen, who
    // took today's login reward (so the daily panel does not open over the menu).
    Store("bStartTutorial", 1);
    Store("CheckUpdate_Qel", 1);
    Store("bCompleteFight", 1);
    Store("StartGame", 1);
    Store("DayRewarded_day1", 1);
  }
  void TearDown() override { session.Stop(); }

  void Store(const std::string& key, int value) {
    auto store = rf::PrefsStore::Open(dir.File("profile.db"));
    store->SetInt(key, value);
  }
  void Launch(const std::string& scene = "", const std::string& level = "") {
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("profile.db");
    options.seed = 1;
    options.now = "2026-03-07T09:00:00";
    options.scene = scene;
    options.level = level;
    if (!level.empty()) options.hero = "C1";
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
  }
  // Frames as the front ends run them: input and the UI routing, then the frame.
  // Each frame is the game's one frame: queued input, UI routing, then the engine.
  void Step(int frames) { session.StepFrames(frames); }
  bool StepUntilScene(const char* name, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
      Step(1);
      if (rf::SceneManager::ActiveScene()->Name() == name) return true;
    }
    return false;
  }
  // Waits until the button is reachable, taps it and lets the screen answer.
  bool Tap(const char* name, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (TapButton(name)) {
        Step(30);
        return true;
      }
      Step(1);
    }
    return false;
  }
  static rf::Object* Find(const char* name) {
    for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
      for (const auto& root : scene->Roots()) {
        if (root->Name() == name && !root->IsPendingDestroy()) return root.get();
        if (rf::Object* found = root->FindDescendant(name); found && !found->IsPendingDestroy()) return found;
      }
    }
    return nullptr;
  }
  static bool Shown(const char* name) {
    rf::Object* o = Find(name);
    return o && o->ActiveInHierarchy();
  }
  void TapObject(const char* name) {
    rf::Object* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    rf::Input::QueueTap(rf::Ui::CenterOf(*o->GetComponent<rf::Widget>()));
    Step(20);
  }
  void OpenMenu() {
    Launch();
    ASSERT_TRUE(StepUntilScene("Menu"));
    Step(60);
  }
  // The A key of development runs wins the battle at once; then the win panel's NEXT.
  void WinAndGoOn() {
    game::LaunchOptions::developerKeys = true;
    Step(240);  // the countdown and the open doors
    rf::Input::QueueKeyDown("A");
    Step(1);
    rf::Input::QueueKeyUp("A");
    Step(90);  // the result is taken half a second after the win
    // A level that carries a reward box opens it over the win panel: the player takes it first.
    for (int frame = 0; frame < 1200; ++frame) {
      if (TapButton("btnOkLevelReward")) Step(30);
      if (TapButton("btnNext")) {
        Step(30);
        return;
      }
      Step(1);
    }
    FAIL() << "no reachable btnNext after the win";
  }

  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_F(MenuScenarioTest, AHeroBoughtInTheCarouselFightsTheNextBattle) {
  Store("COIN", 5000);
  OpenMenu();
  ASSERT_TRUE(Tap("btnCarouselNext"));  // C2, 2,000 gold
  ASSERT_TRUE(Tap("btnHeroUnlock"));
  ASSERT_TRUE(Tap("btnYesUnlock"));
  ASSERT_TRUE(Tap("btnOkHero"));
  EXPECT_EQ(game::GameData::Stamina(), 100);
  ASSERT_TRUE(Tap("btnCampaign"));
  ASSERT_TRUE(Tap("btnLevel1"));
  ASSERT_TRUE(Tap("btnFight"));
  ASSERT_TRUE(StepUntilScene("Main"));
  Step(10);
  rf::Object* player = rf::SceneManager::ActiveScene()->FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetComponent<game::CharacterConfig>()->characterID, game::CharacterID::C2);
  EXPECT_EQ(game::GameData::Stamina(), 95) << "5 stamina for the fight";
}

TEST_F(MenuScenarioTest, WinningTheLastLevelOpensTheNextMapAndTheHarderModeAndTheSelectionShowsThem) {
  Store("MaxLevelUnlock_map1_Normal", 15);
  Store("LevelStart", 1);  // the level selection was visited before
  Launch("Main", "map1/Normal/15");
  WinAndGoOn();
  ASSERT_TRUE(StepUntilScene("Menu"));
  Step(60);
  game::SelectLevelManager* levels = game::SelectLevelManager::instance.Get();
  ASSERT_NE(levels, nullptr);
  EXPECT_TRUE(Shown("PanelSelectLevel"));
  EXPECT_EQ(levels->currentMap, 1) << "map2";
  EXPECT_EQ(levels->currentMode, game::MODE::Normal);
  EXPECT_TRUE(game::LevelRules::ModeOpen("map1", game::MODE::Hard));
  EXPECT_EQ(game::LevelRules::CurrentMode("map1"), game::MODE::Hard);
  EXPECT_TRUE(Shown("UIUnlockMode")) << "the pop-up of what opened";
  // Straight on to the next level: the pre-battle panel of map2's first level.
  ASSERT_TRUE(Shown("UIBeforePlay"));
  EXPECT_EQ(Find("UIBeforePlay")->FindDescendant("txtLevel")->GetComponent<rf::Label>()->text,
            "STAGE 1 - Poison Marsh - MODE (NORMAL)");
  ASSERT_TRUE(Tap("btnCloseUnlockMode"));
  ASSERT_TRUE(Tap("btnExitBeforePlay"));
  Step(30);
  EXPECT_TRUE(Find("btnLevel1")->GetComponent<rf::Button>()->interactable);
  EXPECT_FALSE(Find("btnLevel2")->GetComponent<rf::Button>()->interactable);
}

TEST_F(MenuScenarioTest, ABoosterArmedBeforeTheBattleIsSpentInIt) {
  Store("ATKnum", 1);
  OpenMenu();
  ASSERT_TRUE(Tap("btnCampaign"));
  ASSERT_TRUE(Tap("btnLevel1"));
  EXPECT_EQ(Find("txtNum")->GetComponent<rf::Label>()->text, "x1");
  ASSERT_TRUE(Tap("btnUseATK"));
  Step(20);  // armed a quarter second later
  EXPECT_TRUE(game::GameData::GetBeforeUP(game::UPGRADE_TYPE::ATK));
  EXPECT_FALSE(game::GameData::GetBeforeUP(game::UPGRADE_TYPE::DEF));
  EXPECT_FALSE(TapButton("btnUseATK")) << "one per stat";
  ASSERT_TRUE(Tap("btnFight"));
  ASSERT_TRUE(StepUntilScene("Main"));
  EXPECT_TRUE(game::GameData::GetBeforeUP(game::UPGRADE_TYPE::ATK)) << "armed for this battle";
  WinAndGoOn();
  EXPECT_FALSE(game::GameData::GetBeforeUP(game::UPGRADE_TYPE::ATK)) << "spent when the battle ended";
  session.Stop();
  auto store = rf::PrefsStore::Open(dir.File("profile.db"));
  EXPECT_EQ(store->GetInt("ATKnum", -1), 0);
}

TEST_F(MenuScenarioTest, SettingsOutliveARestart) {
  OpenMenu();
  ASSERT_TRUE(Tap("btnSeting"));
  TapObject("toggleMusic");
  TapObject("toggleJoyLeft");
  EXPECT_FALSE(game::SettingData::OnMusic());
  session.Stop();
  OpenMenu();
  ASSERT_TRUE(Tap("btnSeting"));
  EXPECT_FALSE(Find("toggleMusic")->GetComponent<rf::Toggle>()->IsOn());
  EXPECT_TRUE(Find("toggleSound")->GetComponent<rf::Toggle>()->IsOn());
  EXPECT_FALSE(Find("toggleJoyLeft")->GetComponent<rf::Toggle>()->IsOn());
  EXPECT_FALSE(game::SettingData::OnMusic());
  EXPECT_FALSE(game::SettingData::JoyLeft());
}

TEST_F(MenuScenarioTest, TheRatingPromptComesAboveLevelFourOnceUntilAnswered) {
  Store("MaxLevelUnlock_map1_Normal", 7);
  OpenMenu();
  ASSERT_TRUE(Tap("btnCampaign"));
  // The reward box of level 4, passed already, opens first.
  while (Tap("btnOkLevelReward", 90)) {
  }
  ASSERT_TRUE(Tap("btnLevel4"));
  EXPECT_FALSE(Shown("UIRateUS")) << "level 4 is too early";
  ASSERT_TRUE(Tap("btnExitBeforePlay"));
  ASSERT_TRUE(Tap("btnLevel5"));
  ASSERT_TRUE(Shown("UIRateUS"));
  ASSERT_TRUE(Tap("btnRateLater"));
  Step(30);
  EXPECT_TRUE(game::GameData::RateUSNow());
  EXPECT_FALSE(Shown("UIRateUS"));
  ASSERT_TRUE(Tap("btnExitBeforePlay"));
  ASSERT_TRUE(Tap("btnLevel6"));
  EXPECT_FALSE(Shown("UIRateUS")) << "answered: never again on its own";
}

// The bot from a fresh profile: the first fight, a name, the campaign pointer and the level
// walk, then map1's Normal levels in order through the level selection and the pre-battle
// panel, 5 stamina a start.
TEST(MenuBotRun, AFreshProfilePlaysTheCampaignThroughTheMenus) {
  testsupport::TempDir dir;
  std::string trace = dir.File("t.jsonl");
  testsupport::GameRun run = testsupport::RunGame("--headless --autoplay --seconds 900 --seed 1 --profile " +
                                                  dir.File("p.db") + " --trace " + trace);
  ASSERT_EQ(run.status, 0) << run.output;
  auto store = rf::PrefsStore::Open(dir.File("p.db"));
  EXPECT_EQ(store->GetInt("StartGame", 0), 1);
  EXPECT_EQ(store->GetInt("bCompleteFight", 0), 1);
  EXPECT_EQ(store->GetInt("bCompleteStar", 0), 1);
  EXPECT_GE(store->GetInt("MaxLevelUnlock_map1_Normal", 0), 4);
  std::string hero = store->GetString("CurrentCharacterID", "");
  EXPECT_TRUE(hero.size() >= 2 && hero[0] == 'C' && std::stoi(hero.substr(1)) >= 1 &&
              std::stoi(hero.substr(1)) <= 17)
      << hero;
  EXPECT_EQ(store->GetString("PlayerName", ""), "RagBot");
  // Every campaign start went through the pre-battle panel and spent 5 stamina; the levels
  // came in order.
  std::string text = testsupport::ReadFile(trace);
  int fights = 0;
  int battles = 0;
  int lastLevel = 0;
  bool inOrder = true;
  for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at) {
    size_t start = text.rfind('\n', at - 1);
    std::string line = text.substr(start == std::string::npos ? 0 : start + 1, at - start);
    if (line.find("\"Fight: 5 stamina spent") != std::string::npos) ++fights;
    if (line.find("\"kind\":\"scene\",\"name\":\"Main\"") != std::string::npos) ++battles;
    // A map's fifteenth level won through NEXT opens the next mode or map: the walk starts again.
    if (line.find("Tang do kho cua map") != std::string::npos ||
        line.find("neu do kho cao nhat thi chi next map thoi") != std::string::npos)
      lastLevel = 0;
    if (size_t tap = line.find("AutoPlay taps btnLevel"); tap != std::string::npos) {
      int level = std::stoi(line.substr(tap + 22));
      // In order within a map and mode; after the fifteenth the campaign goes on to the next one.
      if (level < lastLevel && lastLevel != 15) inOrder = false;
      lastLevel = level;
    }
  }
  EXPECT_GE(fights, 3);
  EXPECT_EQ(fights, battles - 1) << "every battle after the first fight was started from the panel";
  EXPECT_TRUE(inOrder);
}

}  // namespace
