// The lose and pause panels: the ways back into the fight cost five stamina, the video retry
// arms the attack bonus, and the way home clears the battle's flags.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/battle/panels/UILose.h"
#include "game/battle/panels/UIPause.h"
#include "game/data/GameData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/StaminaManager.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Manager.h"
#include "tests/game/battle/panels/PanelFixture.h"

namespace game {
namespace {

// Clicks the buttons of the lose and pause panels and reads the effects from stamina, coins, the
// time scale and the battle flags. The base SetUp stores a stamina of 40 before StaminaManager is
// brought up, and the retry test counts on the manager starting from that value. The time scale
// tells whether the fight is held: 0 while paused, 1 once released.
class LoseAndPauseTest : public testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    Manager::Instance();
    StaminaManager::Instance();
    Frames(1);
  }
  // Reads the manager's live value, not the one saved in the preferences.
  static int Stamina() { return StaminaManager::Instance()->currentStamina; }
};

TEST_F(LoseAndPauseTest, VideoRetryArmsTheBonusAndSpendsFive) {
  struct Case {
    const char* ads;
    int bonus;
    int stamina;
  };
  // A finished video gives the bonus and takes the price, 40 - 5 = 35; a skipped one changes
  // neither.
  const Case cases[] = {{"complete", 1, 35}, {"skip", 0, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ads);
    LaunchOptions::ads = c.ads;
    // Bonus and stamina are set again for each case, because the first case leaves both changed.
    rf::Prefs::SetInt("PW50", 0);
    StaminaManager::Instance()->currentStamina = 40;
    UILose* lose = Make<UILose>(UILose::kTemplatePath);
    Frames(1);
    lose->btnVideoPw50->Click();
    EXPECT_EQ(rf::Prefs::GetInt("PW50", 0), c.bonus);
    EXPECT_EQ(Stamina(), c.stamina);
    rf::Object::Destroy(lose->Owner());
    Frames(1);
  }
}

TEST_F(LoseAndPauseTest, LoseReplayWithoutStaminaStaysAndUnpauses) {
  // One short of the price of five, the highest stamina that must be refused.
  StaminaManager::Instance()->currentStamina = 4;
  UILose* lose = Make<UILose>(UILose::kTemplatePath);
  // No battle runs here to hold the pause, so the test takes it in the result panel's name; the
  // refused click must still release it.
  BadLogic::PAUSE(game::PauseHolder::ResultPanel);
  lose->btnReplay->Click();
  EXPECT_EQ(Stamina(), 4);
  EXPECT_EQ(rf::Time::TimeScale(), 1);
  // Gives a scene load time to happen, so that the missing scene really shows that none was
  // started.
  Seconds(0.5);
  EXPECT_FALSE(rf::SceneManager::IsLoaded("Main"));
}

TEST_F(LoseAndPauseTest, LoseCoinVideoPaysThreeHundred) {
  UILose* lose = Make<UILose>(UILose::kTemplatePath);
  int before = CoinManager::Instance()->coin();
  lose->btnVideoGetCoin->Click();
  EXPECT_EQ(CoinManager::Instance()->coin() - before, 300);
}

TEST_F(LoseAndPauseTest, LoseUpgradeGoesHomeTowardsTheUpgradePage) {
  UILose* lose = Make<UILose>(UILose::kTemplatePath);
  BadLogic::PAUSE(game::PauseHolder::ResultPanel);
  lose->btnUpgrade->Click();
  EXPECT_TRUE(BadLogic::bUpgrade);
  EXPECT_EQ(rf::Time::TimeScale(), 1);
}

TEST_F(LoseAndPauseTest, PauseShowsTheLayoutOfTheMomentAndUnpausesWhenClosed) {
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial);
    BadLogic::bTutorial = tutorial;
    UIPause* pause = Make<UIPause>(UIPause::kTemplatePath);
    // A Ref turns false once its object is destroyed, so the closed panel can be tested where a
    // raw pointer would dangle.
    rf::Ref<rf::Object> panel(pause->Owner());
    pause->Show();
    EXPECT_EQ(rf::Time::TimeScale(), 0);
    EXPECT_EQ(pause->rectTutorial->ActiveSelf(), tutorial);
    EXPECT_EQ(pause->rectNormal->ActiveSelf(), !tutorial);
    // Seconds runs real time, so the wait passes even though the time scale is 0. The wait after
    // the click covers the closing.
    Seconds(0.4);
    pause->btnContine->Click();
    Seconds(0.4);
    EXPECT_EQ(rf::Time::TimeScale(), 1);
    EXPECT_FALSE(panel);
  }
}

TEST_F(LoseAndPauseTest, PauseHomeClearsTheBattleFlagsAndBoosters) {
  BadLogic::bTryLevel = true;
  BadLogic::bTutorial = true;
  // Switched on first, so that the check at the end proves the click cleared it.
  GameData::SetBeforeUP(UPGRADE_TYPE::ATK, true);
  UIPause* pause = Make<UIPause>(UIPause::kTemplatePath);
  pause->Show();
  pause->btnHomeTutorial->Click();
  EXPECT_FALSE(BadLogic::bTryLevel);
  EXPECT_FALSE(BadLogic::bTutorial);
  EXPECT_FALSE(GameData::GetBeforeUP(UPGRADE_TYPE::ATK));
}

TEST_F(LoseAndPauseTest, PauseRetrySpendsFiveAndClearsTheBoosters) {
  GameData::SetBeforeUP(UPGRADE_TYPE::ATK, true);
  UIPause* pause = Make<UIPause>(UIPause::kTemplatePath);
  pause->Show();
  pause->btnRetry->Click();
  // The fixture's 40 less the price of five.
  EXPECT_EQ(Stamina(), 35);
  EXPECT_EQ(rf::Time::TimeScale(), 1);
  EXPECT_FALSE(GameData::GetBeforeUP(UPGRADE_TYPE::ATK));
}

}  // namespace
}  // namespace game
