// The global manager's toasts, faders and pop-ups.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/boot/GameSetup.h"
#include "game/economy/UINotEnoughCoin.h"
#include "game/menus/MainPanel.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Fader.h"
#include "game/shell/Manager.h"
#include "game/shell/SceneName.h"
#include "game/shell/ToastScript.h"
#include "game/shell/UILoadingCantro.h"
#include "game/shell/UIToast.h"

namespace game {
namespace {

// A process that never registered the game's templates: the manager says so once and still
// stands, without overlay and toasts, so that no caller has to skip its work.
TEST(ManagerWithoutTemplateTest, IsReportedOnceAndStandsInBare) {
  // The template check comes after both resets because a registration made by an earlier test can
  // still be there once they have run.
  rf::Engine::Reset();
  ResetProcessState();
  if (rf::Templates::Exists(Manager::kTemplatePath)) {
    GTEST_SKIP() << "an earlier test of this process registered the game (ctest runs each alone)";
  }
  rf::LogCapture log;
  [[maybe_unused]] Manager* manager = nullptr;  // read only where the assertion is off
  // With NDEBUG the macro simply runs the statement, so manager is set and the checks below can
  // use it. In a debug build the statement must die in a child process, and manager stays null
  // here.
  EXPECT_DEBUG_DEATH(manager = Manager::Instance(), "required service");
#ifdef NDEBUG
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(log.Count("the required service Manager/Manager"), 1);
  // The second call hands back the same bare manager, and the count stays at 1 because the report
  // belongs to its creation.
  EXPECT_EQ(Manager::Instance(), manager);
  EXPECT_EQ(log.Count("the required service Manager/Manager"), 1);
  // These calls have no expectations: the test passes if none of them crashes without toasts or
  // overlay.
  manager->ShowToast_TypeReward(TypeReward::Gold, "10", true);
  manager->HideWaiting();
  Manager::HideWaitingOverlay();
#endif
  rf::Engine::Reset();
  ResetProcessState();
}

// Gives every test a freshly registered game and its own manager, and resets both the engine and
// the process state afterwards so that nothing carries over to the next test.
class ManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    ResetProcessState();
    // Registration has to come before the first Instance() call, which needs the manager's
    // template and otherwise dies in a debug build.
    RegisterGame();
    manager = Manager::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests may use manager
    // without checking it.
    ASSERT_NE(manager, nullptr);
  }
  void TearDown() override {
    rf::Engine::Reset();
    ResetProcessState();
  }
  // Runs n frames of 1/60 s, so 15 frames are a quarter of a second of real time, whatever the
  // time scale is.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rf::Engine::Tick(1.0 / 60);
  }
  ToastScript* Toast(int index) { return manager->uIToast->Toasts[static_cast<size_t>(index)]; }
  Manager* manager = nullptr;
};

TEST_F(ManagerTest, ManagerIsCreatedOnceNamedAndSurvivesSceneLoads) {
  EXPECT_EQ(manager->Owner()->Name(), "Singleton - Manager");
  EXPECT_EQ(Manager::Instance(), manager);
  rf::SceneManager::LoadScene("Menu");
  Frames(1);
  EXPECT_EQ(Manager::Instance(), manager);
  // The manager's object belongs to the persistent scene, which is why loading the menu does not
  // take it away.
  EXPECT_EQ(manager->Owner()->GetScene(), &rf::SceneManager::Persistent());
}

TEST_F(ManagerTest, ToastRisesFadesAndHidesOnRealTimeEvenWhilePaused) {
  rf::Time::SetTimeScale(0);
  ToastScript* gold = Toast(UIToast::kGold);
  rf::Vec2 rest = gold->originalocalPos;
  manager->ShowToast_TypeReward(TypeReward::Gold, "1,500", true);
  EXPECT_TRUE(gold->Owner()->ActiveSelf());
  EXPECT_EQ(gold->textValue->text, "+ 1,500");
  // After 10 frames the toast has risen about 40 of its 90 units (10/60 s at 240 per second), so
  // it is still on its way up.
  Frames(10);
  EXPECT_GT(gold->Owner()->LocalPosition().y, rest.y);
  // Rise of 90 at 240 per second (0.375 s), then a 0.5 s fade: gone within a second.
  Frames(50);
  EXPECT_FALSE(gold->Owner()->ActiveSelf());
  // Hiding also puts back the position and the alpha, so the next show starts clean.
  EXPECT_EQ(gold->Owner()->LocalPosition(), rest);
  EXPECT_EQ(gold->imgPreview->color.a, 255);
}

TEST_F(ManagerTest, SecondToastOfAKindRestartsFromRestWithFullAlpha) {
  ToastScript* gem = Toast(UIToast::kGem);
  manager->ShowToast_TypeReward(TypeReward::Gem, "10", false);
  // 30 frames are 0.5 s: 0.375 s of movement, then about 0.125 s of the fade.
  Frames(30);  // risen (downwards for a debit) and fading
  EXPECT_LT(gem->Owner()->LocalPosition().y, gem->originalocalPos.y);
  EXPECT_LT(gem->imgPreview->color.a, 255);
  // No frame runs between this call and the checks, so the call itself must drop the old animation
  // and restore position and alpha.
  manager->ShowToast_TypeReward(TypeReward::Gem, "20", true);
  EXPECT_EQ(gem->Owner()->LocalPosition(), gem->originalocalPos);
  EXPECT_EQ(gem->imgPreview->color.a, 255);
  EXPECT_EQ(gem->textValue->text, "+ 20");
}

TEST_F(ManagerTest, RewardsWithoutAToastShowNothing) {
  for (TypeReward type : {TypeReward::Exp, TypeReward::Hero, TypeReward::None}) {
    manager->ShowToast_TypeReward(type, "5", true);
  }
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Toast(i)->Owner()->ActiveSelf());
}

TEST_F(ManagerTest, FaderDeliversWholeStepsAndTheEndValueThenCompletesAFrameLater) {
  auto* fader = rf::SceneManager::Persistent().CreateObject("f")->AddComponent<Fader>();
  std::vector<int> values;
  bool complete = false;
  // 0.05 s is three frames of 1/60 s, so the setter gets one value per frame at one third, two
  // thirds and the full way.
  fader->Fade([&](uint8_t v) { values.push_back(v); }, 255, 9, 0.05f, [&] { complete = true; });
  Frames(3);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0], 173);  // 255 + (1/60 / 0.05) * (9 - 255), whole part
  EXPECT_EQ(values.back(), 9);
  EXPECT_FALSE(complete);
  Frames(1);
  EXPECT_TRUE(complete);
}

TEST_F(ManagerTest, NotEnoughCoinOpensThePopUpOnlyInTheMenu) {
  // The text holds the currency, the amount owned and the amount missing, separated by
  // underscores. No menu is loaded yet, so no pop-up may appear.
  EventDispatcher::Instance()->PostEvent(EventID::NotEnoughCoin, "GEM_12_+18");
  Frames(1);
  EXPECT_EQ(rf::SceneManager::Persistent().FindObject("UINotEnoughCoin"), nullptr);

  rf::SceneManager::LoadScene("Menu");
  Frames(2);  // the main panel starts
  ASSERT_TRUE(MainPanel::instance);
  EventDispatcher::Instance()->PostEvent(EventID::NotEnoughCoin, "GOLD_1,200_+300");
  // The pop-up is looked up without a frame in between: posting the event opens it at once, below
  // the manager's own object.
  rf::Object* popup = manager->Owner()->FindDescendant("UINotEnoughCoin");
  ASSERT_NE(popup, nullptr);
  auto* panel = popup->GetComponent<UINotEnoughCoin>();
  EXPECT_FALSE(panel->bGem);
  EXPECT_EQ(panel->textCoinCur->text, "1,200");
  EXPECT_EQ(panel->textCoinNeed->text, "+300");
  ASSERT_TRUE(rf::Ui::ClickButton("btnExit"));
  Frames(20);  // the hide animation plays first
  EXPECT_EQ(manager->Owner()->FindDescendant("UINotEnoughCoin"), nullptr);
}

TEST_F(ManagerTest, LoadSceneBeforeHoldsTheSceneUntilItIsAccepted) {
  rf::LogCapture log;
  manager->LoadSceneBefore(static_cast<int>(SceneName::Survival));
  // 15 frames cover the wait, and 20 leave three to spare for the preload steps, so the load is
  // now held back only by AcceptLoadScene.
  Frames(15 + 20);  // 0.25 s wait, then the 17 preload steps
  EXPECT_FALSE(rf::SceneManager::IsLoaded("Survival"));
  EXPECT_EQ(manager->loadProgress, "Loading ready for activation, Press any key to continue");
  manager->AcceptLoadScene = true;
  Frames(2);
  EXPECT_TRUE(rf::SceneManager::IsLoaded("Survival"));
  Frames(1);
  EXPECT_EQ(manager->loadProgress, "Load complete.");
  EXPECT_EQ(log.Count("Load complete."), 1);
}

TEST_F(ManagerTest, DirectLoadWaitsAQuarterSecondOfRealTime) {
  rf::Time::SetTimeScale(0);  // a paused game still changes scene
  manager->LoadScene(SceneName::Menu, false);
  // 14 frames are 0.233 s, just short of the wait; the 25 that follow leave ample time for the
  // rest of it and the load.
  Frames(14);
  EXPECT_FALSE(rf::SceneManager::IsLoaded("Menu"));
  Frames(25);
  EXPECT_TRUE(rf::SceneManager::IsLoaded("Menu"));
}

TEST_F(ManagerTest, LoadingPanelButtonWakesAfterFiveSecondsOfRealTime) {
  rf::Object* panel = rf::SceneManager::Persistent().CreateObject("panel");
  // The panel is inactive while it is put together, so the component finds btn already set when
  // activation enables it and it switches the button off.
  panel->SetActive(false);
  auto* button = panel->CreateChild("btn")->AddComponent<rf::Button>();
  auto* loading = panel->AddComponent<UILoadingCantro>();
  loading->btn = button;
  panel->SetActive(true);
  EXPECT_FALSE(button->interactable);
  rf::Time::SetTimeScale(0);
  // 298 frames are 4.97 s and four more make 5.03 s, so the two checks stand on either side of the
  // five seconds.
  Frames(298);
  EXPECT_FALSE(button->interactable);
  Frames(4);
  EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace game
