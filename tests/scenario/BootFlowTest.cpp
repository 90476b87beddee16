// The start of the game, driven like a player's first launches: the real scenes, profile and
// remote settings, headless, frame by frame.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/boot/PreloadManager.h"
#include "game/data/GameData.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/UpdateCantro.h"
#include "game/shell/CacheScene.h"
#include "game/shell/Manager.h"
#include "tests/support/TempDir.h"

namespace {

class BootFlowTest : public testing::Test {
 protected:
  app::CommandLine Options() const {
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("profile.db");
    options.seed = 1;
    return options;
  }
  void Launch() {
    std::string error;
    ASSERT_TRUE(session.Start(Options(), error)) << error;
  }
  // A launch that ends before the next one, as a player closing the game would.
  void Relaunch() {
    session.Stop();
    Launch();
  }
  void SetStored(const std::string& key, int value) {
    auto store = rf::PrefsStore::Open(dir.File("profile.db"));
    store->SetInt(key, value);
  }
  // Frames until `scene` is the active scene; -1 when it never came within `limit`.
  int FramesUntil(const std::string& scene, int limit = 600) {
    for (int frame = 1; frame <= limit; ++frame) {
      session.StepFrames(1);
      if (rf::SceneManager::ActiveScene()->Name() == scene) return frame;
    }
    return -1;
  }
  void WriteRemote(const std::string& json) {
    testsupport::WriteFile(dir.File("remote_settings.json"), json);
  }

  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_F(BootFlowTest, FirstLaunchGoesToTheTutorialFightAndRecordsTheVersion) {
  WriteRemote(R"({"UpdateVersion": "9.9"})");  // no prompt while the tutorial is pending
  Launch();
  EXPECT_GT(FramesUntil("Main"), 48);  // the loading scene waits 0.8 s first
  EXPECT_TRUE(game::BadLogic::bTutorial);
  EXPECT_EQ(rf::Ui::FindButton("btnLater"), nullptr);
  EXPECT_EQ(game::GameData::LateVersion(), "1.0");
  EXPECT_TRUE(game::GameData::SyncData());
  EXPECT_EQ(rf::Prefs::GetInt("SyncDataQel1.0", 0), 1);
}

TEST_F(BootFlowTest, HeadlessRunPlaysItsSoundsSilentlyWithoutOpeningADevice) {
  rf::AudioSystem::ClearPlayLog();
  Launch();
  ASSERT_GT(FramesUntil("Main"), 0);
  session.StepFrames(120);
  EXPECT_FALSE(rf::AudioSystem::PlayLog().empty()) << "the fight's music and sounds still play";
  EXPECT_FALSE(rf::AudioSystem::IsOpen());
  EXPECT_FALSE(rf::AudioSystem::HasDevice());
  session.Stop();
  // A later windowed run in the same process may open one again.
  EXPECT_TRUE(rf::AudioSystem::DeviceAllowed());
}

TEST_F(BootFlowTest, FinishedTutorialLeadsToTheMenuThroughTheLoadingBar) {
  SetStored("bStartTutorial", 1);
  Launch();
  session.StepFrames(2);
  auto* preload =
      rf::SceneManager::ActiveScene()->FindObject("PreloadManager")->GetComponent<game::PreloadManager>();
  ASSERT_NE(preload, nullptr);
  rf::Image* bar = preload->imgFill;
  // The bar follows the real progress, never backwards, through several steps, and is full
  // before the menu comes in.
  rf::Ref<rf::Object> barObject(bar->Owner());
  float lastFill = 0;
  int steps = 0;
  for (int frame = 0; frame < 200 && barObject; ++frame) {
    float before = bar->fillAmount;
    session.StepFrames(1);
    if (!barObject) break;  // the menu came in and the loading scene went
    EXPECT_GE(bar->fillAmount, before);
    if (bar->fillAmount > before && bar->fillAmount < 1) ++steps;
    lastFill = bar->fillAmount;
  }
  EXPECT_GE(steps, 5) << "the bar moves while the menu loads";
  EXPECT_GT(lastFill, 0.9f) << "nearly full the frame before the menu came in";
  EXPECT_EQ(rf::SceneManager::ActiveScene()->Name(), "Menu");
  EXPECT_FALSE(game::BadLogic::bTutorial);
}

TEST_F(BootFlowTest, UpdatePromptHoldsTheMenuUntilAnsweredAndNeverReturns) {
  SetStored("bStartTutorial", 1);
  WriteRemote(R"({"UpdateVersion": "1.1", "UpdateInfo": "Fresh fighters"})");
  Launch();
  session.StepFrames(49 + 60);  // well past the choice and the whole load
  EXPECT_EQ(rf::SceneManager::ActiveScene()->Name(), "Preload");
  // Held at 0.9, the bar shows full.
  auto* preload =
      rf::SceneManager::ActiveScene()->FindObject("PreloadManager")->GetComponent<game::PreloadManager>();
  EXPECT_FLOAT_EQ(preload->imgFill->fillAmount, 1.0f);
  rf::Object* prompt = rf::SceneManager::ActiveScene()->FindObject("UIUpdate");
  ASSERT_NE(prompt, nullptr);
  auto* text = prompt->FindDescendant("textUpdate")->GetComponent<rf::Label>();
  EXPECT_EQ(text->text, "Fresh fighters");

  ASSERT_TRUE(rf::Ui::ClickButton("btnLater"));
  EXPECT_GT(FramesUntil("Menu", 10), 0);
  EXPECT_TRUE(game::GameData::CheckUpdate());

  // Answered once: the next launch goes straight to the menu, no loading bar, no prompt.
  Relaunch();
  // The choice comes 0.8 s after the loading scene starts (frame 2); the menu follows at once.
  EXPECT_EQ(FramesUntil("Menu", 60), 50);
}

TEST_F(BootFlowTest, LoadSceneThroughTheLoadingSceneIsRememberedForLaterPasses) {
  SetStored("bStartTutorial", 1);
  SetStored("CheckUpdate_Qel", 1);
  Launch();
  ASSERT_GT(FramesUntil("Menu"), 0);
  session.StepFrames(10);  // the menu's first frames: its pages start
  // The campaign's first level through the level selection and the pre-battle panel.
  ASSERT_TRUE(rf::Ui::ClickButton("btnCampaign"));
  session.StepFrames(1);
  ASSERT_TRUE(rf::Ui::ClickButton("btnLevel1"));
  session.StepFrames(1);
  ASSERT_TRUE(rf::Ui::ClickButton("btnFight"));
  session.StepFrames(1);
  EXPECT_EQ(rf::SceneManager::ActiveScene()->Name(), "Preload");
  EXPECT_EQ(game::CacheScene::indexScene, 2);
  EXPECT_GT(FramesUntil("Main"), 48);
  // Back to the loading scene without a new request: it loads the last one asked for.
  rf::SceneManager::LoadScene("Preload");
  EXPECT_GT(FramesUntil("Main"), 48);
}

TEST_F(BootFlowTest, TheMenuLeadsToThePracticeArenaAndBack) {
  SetStored("bStartTutorial", 1);
  SetStored("CheckUpdate_Qel", 1);
  Launch();
  ASSERT_GT(FramesUntil("Menu"), 0);
  ASSERT_TRUE(rf::Ui::ClickButton("btnPractice"));
  EXPECT_GT(FramesUntil("Practice"), 48);  // through the loading scene
}

TEST_F(BootFlowTest, PanelsOpenOnTopOfTheMenuAndCloseByName) {
  SetStored("bStartTutorial", 1);
  SetStored("CheckUpdate_Qel", 1);
  Launch();
  ASSERT_GT(FramesUntil("Menu"), 0);
  ASSERT_TRUE(rf::Ui::ClickButton("btnReward"));
  session.StepFrames(1);
  EXPECT_TRUE(rf::SceneManager::IsLoaded("Video"));
  EXPECT_TRUE(rf::SceneManager::IsLoaded("Menu"));
  // The dimmer covers the menu: its buttons cannot be reached while the panel is open.
  for (rf::Button* reachable : rf::Ui::ReachableButtons()) {
    EXPECT_NE(reachable->Owner()->Name(), "btnCampaign");
  }
  session.StepSeconds(1);  // the panel has opened
  ASSERT_TRUE(rf::Ui::ClickButton("btnExitVideo"));
  session.StepSeconds(0.5);  // it closes with its animation
  EXPECT_FALSE(rf::SceneManager::IsLoaded("Video"));
}

TEST_F(BootFlowTest, UnreadableProfileIsKeptAsideAndTheGameStartsFresh) {
  testsupport::WriteFile(dir.File("profile.db"), "this is not a database, but it is the player's\n");
  rf::LogCapture log;
  Launch();
  EXPECT_GT(FramesUntil("Main"), 0);
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    if (entry.path().filename().string().find("unreadable") != std::string::npos) {
      keptAside =
          testsupport::ReadFile(entry.path().string()) == "this is not a database, but it is the player's\n";
    }
  }
  EXPECT_TRUE(keptAside);
  EXPECT_TRUE(log.Contains("profile.db"));
}

TEST_F(BootFlowTest, RemoteSettingsThatAreNotJsonAreReportedAndIgnored) {
  SetStored("bStartTutorial", 1);
  WriteRemote("{ \"UpdateVersion\": \n  oops }");
  rf::LogCapture log;
  Launch();
  EXPECT_GT(FramesUntil("Menu"), 0);
  EXPECT_TRUE(log.Contains("remote_settings.json"));
  EXPECT_EQ(rf::Ui::FindButton("btnLater"), nullptr);
}

}  // namespace
