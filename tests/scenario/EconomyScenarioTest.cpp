// The wallet, stamina and clock over whole runs of the game, headless with a set device clock:
// the first day, the next day, a later start of the same day, and the menu's shops.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/data/GameData.h"
#include "game/economy/StaminaManager.h"
#include "game/economy/UpgradeHeroManager.h"
#include "tests/support/TempDir.h"

namespace {

// Runs one game session, or several in turn, against a single profile database in a temporary
// directory. A test seeds preferences through a store of its own, launches at a chosen device
// time, steps frames until the menu is up, and then reads labels, game data and preferences.
// Stored ends the session before it reads the file, so a test must launch again to play on; that
// second launch finds what the first one saved.
class EconomyScenarioTest : public testing::Test {
 protected:
  // An empty scene name leaves the choice of first scene to the game. The ASSERT only leaves this
  // helper, so after a failed start the calling test still carries on.
  void Launch(const std::string& now, const std::string& scene = "") {
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("profile.db");
    options.seed = 1;
    options.now = now;
    options.scene = scene;
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
  }
  // Past the first fight and the update prompt, as a returning player.
  void Store(const std::string& key, int value) {
    // The store lives only for this call, so its handle on the file is gone before the session
    // opens the same profile. Call it before Launch.
    auto store = rf::PrefsStore::Open(dir.File("profile.db"));
    store->SetInt(key, value);
  }
  void StoreText(const std::string& key, const std::string& value) {
    auto store = rf::PrefsStore::Open(dir.File("profile.db"));
    store->SetString(key, value);
  }
  int Stored(const std::string& key) {
    // The session is stopped first so that the value read is the one the finished run left in the
    // file. A missing key comes back as -1.
    session.Stop();
    auto store = rf::PrefsStore::Open(dir.File("profile.db"));
    return store->GetInt(key, -1);
  }
  // Steps one frame at a time and returns on the first frame that has the menu active, so callers
  // step a few more before they read its labels. False means the limit ran out; 600 frames are ten
  // seconds at 60 a second.
  bool FramesUntilMenu(int limit = 600) {
    for (int frame = 0; frame < limit; ++frame) {
      session.StepFrames(1);
      if (rf::SceneManager::ActiveScene()->Name() == "Menu") return true;
    }
    return false;
  }
  // Looks in the active scene only. A missing label gives a text that names it, so the comparison
  // fails readably instead of crashing on null.
  static std::string Text(const char* name) {
    rf::Object* object = rf::SceneManager::ActiveScene()->FindObject(name);
    auto* label = object ? object->GetComponent<rf::Label>() : nullptr;
    return label ? label->text : "(no label " + std::string(name) + ")";
  }
  // Unlike Text, this searches every loaded scene. Each root is compared by name before its
  // descendants are searched, and the first match wins.
  static rf::Object* Find(const char* name) {
    for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
      for (const auto& root : scene->Roots()) {
        if (root->Name() == name) return root.get();
        if (rf::Object* found = root->FindDescendant(name)) return found;
      }
    }
    return nullptr;
  }
  void SetUp() override {
    Store("bStartTutorial", 1);
    Store("CheckUpdate_Qel", 1);
  }

  // Declared before the session so that it is destroyed after it: the directory must outlast the
  // game that has its profile open.
  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_F(EconomyScenarioTest, AFirstRunFillsStaminaWhenTheMenuLabelRegisters) {
  Launch("2026-03-07T09:00:00");
  session.StepFrames(10);  // the loading scene: no stamina label yet
  EXPECT_EQ(game::GameData::Stamina(), 0);
  EXPECT_EQ(game::GameData::DayCount(), 1);
  ASSERT_TRUE(FramesUntilMenu());
  session.StepFrames(3);
  EXPECT_EQ(game::GameData::Stamina(), 100);
  EXPECT_EQ(Text("textStamina"), "100/100");
  // The refill step restarted the interval; the clock counts until a step finds stamina full.
  EXPECT_EQ(Text("textTime").rfind("04:5", 0), 0u) << Text("textTime");
  EXPECT_EQ(Stored("DayCount"), 1);
}

TEST_F(EconomyScenarioTest, TheNextDayCountsOneMoreDayResetsTheDailyCountersAndRefills) {
  Launch("2026-03-07T21:30:00");
  ASSERT_TRUE(FramesUntilMenu());
  session.StepFrames(3);
  game::StaminaManager* stamina = game::StaminaManager::Instance();
  // Four battles at 5 each take 100 down to the 80 checked below.
  for (int battle = 0; battle < 4; ++battle) ASSERT_TRUE(stamina->Play(5));
  // These three values differ from what a new day sets, so the resets show: the first two go back
  // to 0, the survival count to 3.
  rf::Prefs::SetInt("GoldGoldShop_Count", 2);
  rf::Prefs::SetInt("VideoRewardData_CountVideo", 3);
  rf::Prefs::SetInt("SurvivalDataCountPlay", 1);
  EXPECT_EQ(Stored("Stamina"), 80);

  Launch("2026-03-08T07:15:00");
  // No frame has been stepped since Launch, so the change of day has to happen during the start
  // itself.
  EXPECT_EQ(game::GameData::DayCount(), 2);
  EXPECT_EQ(rf::Prefs::GetInt("GoldGoldShop_Count", -1), 0);
  EXPECT_EQ(rf::Prefs::GetInt("VideoRewardData_CountVideo", -1), 0);
  EXPECT_EQ(rf::Prefs::GetInt("SurvivalDataCountPlay", -1), 3);
  // Month, day, year, without leading zeros: 2026-03-08 is stored as 3-8-2026.
  EXPECT_EQ(rf::Prefs::GetString("TimeManager_StartGame", ""), "3-8-2026");
  ASSERT_TRUE(FramesUntilMenu());
  session.StepFrames(3);
  EXPECT_EQ(game::GameData::Stamina(), 100);

  // A third start the same day changes nothing.
  session.Stop();
  Launch("2026-03-08T07:40:00");
  EXPECT_EQ(game::GameData::DayCount(), 2);
}

TEST_F(EconomyScenarioTest, ALaterStartTheSameDayCatchesUpOnTheIntervalsMissed) {
  Launch("2026-03-07T09:00:00");
  ASSERT_TRUE(FramesUntilMenu());
  session.StepFrames(3);
  for (int battle = 0; battle < 3; ++battle) ASSERT_TRUE(game::StaminaManager::Instance()->Play(5));
  EXPECT_EQ(Stored("Stamina"), 85);

  Launch("2026-03-07T09:12:30");  // 12 minutes on: one step of 5
  ASSERT_TRUE(FramesUntilMenu());
  session.StepFrames(3);
  // Three battles left 100 - 15 = 85, and the one step adds 5. Reaching 90 and not 100 tells this
  // catch-up from the full refill of a new day.
  EXPECT_EQ(game::GameData::Stamina(), 90);
  EXPECT_EQ(Text("textStamina"), "90/100");
  EXPECT_EQ(game::GameData::DayCount(), 1);
}

TEST_F(EconomyScenarioTest, TheMenuBarOpensTheShopsAndTheUpgradePanel) {
  Store("GEM", 100);
  Launch("2026-03-07T09:00:00");
  ASSERT_TRUE(FramesUntilMenu());
  session.StepFrames(3);
  EXPECT_EQ(Text("textGem"), "100");

  ASSERT_TRUE(rf::Ui::ClickButton("btnPlusStamina"));
  session.StepFrames(20);
  ASSERT_TRUE(rf::Ui::ClickButton("btnStamina1"));  // 30 stamina for 10 gems
  // 100 + 30: bought stamina may go past the 100 shown as the maximum.
  EXPECT_EQ(game::GameData::Stamina(), 130);
  EXPECT_EQ(rf::Prefs::GetInt("GEM", 0), 90);
  ASSERT_TRUE(rf::Ui::ClickButton("btnExitStaminaShop"));
  session.StepFrames(30);
  // The closed panel can still be found; it is switched off, not destroyed.
  EXPECT_FALSE(Find("UIStaminaShop")->ActiveSelf());
  EXPECT_EQ(Text("textGem"), "90");
  EXPECT_EQ(Text("textStamina"), "130/100");

  ASSERT_TRUE(rf::Ui::ClickButton("btnPlusCoin"));
  session.StepFrames(20);
  ASSERT_TRUE(rf::Ui::ClickButton("btnPack1"));  // 1,000 gold for 10 gems
  session.StepFrames(30);
  EXPECT_EQ(rf::Prefs::GetInt("COIN", 0), 1000);
  EXPECT_EQ(Text("textCoin"), "1,000");
  EXPECT_EQ(Text("textGem"), "80");

  ASSERT_TRUE(rf::Ui::ClickButton("btnUpgradeHero"));
  session.StepFrames(20);
  game::UpgradeHeroManager* upgrade = game::UpgradeHeroManager::Instance();
  ASSERT_NE(upgrade, nullptr);
  // The id counts from 0 while the preference keys count from 1, so hero 0 is the C1 in the key
  // checked below.
  EXPECT_EQ(upgrade->idCharacter, 0);
  EXPECT_TRUE(upgrade->currentHeroUnlocked);       // the free first hero
  ASSERT_TRUE(rf::Ui::ClickButton("btnCoinATK"));  // 100 gold at player level 1
  EXPECT_EQ(rf::Prefs::GetInt("CharacterLevel_C1_ATK", 0), 1);
  EXPECT_EQ(rf::Prefs::GetInt("COIN", 0), 900);
}

TEST_F(EconomyScenarioTest, ShortStaminaInABattleLeadsBackToTheMenuShop) {
  // These four values describe a player who already started today at 9:00:00, the very moment of
  // the launch, so neither a new day nor a missed interval alters stamina.
  Store("DayCount", 1);
  Store("StaminaStart", 1);
  StoreText("TimeManager_StartGame", "3-7-2026");
  StoreText("Stamina_StartTime", "9:0:0");
  Launch("2026-03-07T09:00:00", "Main");
  session.StepFrames(2);
  game::StaminaManager* stamina = game::StaminaManager::Instance();
  // Emptied directly, so that the battle costing 5 is refused.
  stamina->currentStamina = 0;
  EXPECT_FALSE(stamina->Play(5));
  session.StepFrames(20);
  ASSERT_TRUE(rf::Ui::ClickButton("btnBuyStamina"));
  ASSERT_TRUE(FramesUntilMenu());
  // 30 frames are half a second, too early for the shop; the 40 after them make 70, just past the
  // full second.
  session.StepFrames(30);
  EXPECT_EQ(Find("UIStaminaShop"), nullptr);  // a second after the menu starts
  session.StepFrames(40);
  rf::Object* shop = Find("UIStaminaShop");
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->ActiveSelf());
}

}  // namespace
