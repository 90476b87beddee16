// Stamina: spending, the regeneration steps and their clamp, the catch-up after time away,
// the countdown and its text, the refill of a new day or membership rank, bad stored times.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Label.h"
#include "game/economy/StaminaManager.h"
#include "game/economy/UINotEnoughStamina.h"
#include "game/shell/Manager.h"
#include "game/shell/ToastScript.h"
#include "game/shell/UIToast.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/ForwardingStore.h"

namespace game {
namespace {

class StaminaManagerTest : public testing::EconomyTest {
 protected:
  // A profile that already started today at 9:05:03 (the fixture's clock): no refill.
  void SameDayProfile(int stamina, const std::string& startTime) {
    rf::Prefs::SetInt("DayCount", 1);
    rf::Prefs::SetString("TimeManager_StartGame", "3-7-2026");
    rf::Prefs::SetInt("StaminaStart", 1);
    rf::Prefs::SetInt("Stamina", stamina);
    rf::Prefs::SetString("Stamina_StartTime", startTime);
  }
  StaminaManager* Start() {
    StaminaManager* manager = StaminaManager::Instance();
    Frames(1);  // Start: configures the countdown
    return manager;
  }
  // Registers the stamina label (0) and the clock (1) the way StaminaUI does.
  void Listen(StaminaManager* manager) {
    manager->Register(0,
                      [this](const std::any& v) { staminaTexts.push_back(std::any_cast<std::string>(v)); });
    manager->Register(1, [this](const std::any& v) { clockTexts.push_back(std::any_cast<std::string>(v)); });
  }

  std::vector<std::string> staminaTexts;
  std::vector<std::string> clockTexts;
};

TEST_F(StaminaManagerTest, ABattleCostsFiveAndIsRefusedBelowThat) {
  SameDayProfile(4, "9:5:3");
  StaminaManager* manager = Start();
  rf::LogCapture log;
  EXPECT_FALSE(manager->Play(5));
  EXPECT_EQ(log.Count("Not Enough stamina"), 1);
  rf::Object* popup = Manager::Instance()->Owner()->FindDescendant("UINotEnoughStamina");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetComponent<UINotEnoughStamina>()->textStamina->text, "4");
  EXPECT_EQ(rf::Prefs::GetInt("Stamina", -1), 4);

  manager->currentStamina = 5;
  EXPECT_TRUE(manager->Play(5));
  EXPECT_EQ(manager->currentStamina, 0);
  EXPECT_EQ(rf::Prefs::GetInt("Stamina", -1), 0);
  EXPECT_EQ(Manager::Instance()->uIToast->Toasts[UIToast::kStamina]->textValue->text, "- 5");
  EXPECT_FALSE(manager->CheckPlay(5));
}

TEST_F(StaminaManagerTest, AStepIsWorthFiveAndStopsAtTheMaximum) {
  SameDayProfile(98, "9:5:3");
  StaminaManager* manager = Start();
  Listen(manager);
  manager->UpdateStamina(1);
  EXPECT_EQ(manager->currentStamina, 100);
  EXPECT_EQ(staminaTexts.back(), "100/100");
  rf::LogCapture log;
  manager->UpdateStamina(1);  // full: the clock shows a whole interval and the countdown pauses
  EXPECT_EQ(log.Count("Full Stamina"), 1);
  EXPECT_TRUE(manager->bFullStamina);
  EXPECT_EQ(clockTexts.back(), "05:00");
  EXPECT_EQ(manager->currentStamina, 100);
}

struct CatchUpCase {
  const char* startTime;  // the clock reads 9:05:03
  int granted;
};

TEST_F(StaminaManagerTest, TimeAwayCountsItsWholeIntervalsLessOne) {
  const CatchUpCase cases[] = {
      {"8:53:3", 5},   // 12 minutes: (12 - 5) / 5 = 1 step
      {"8:56:3", 0},   // 9 minutes: none, and a fresh interval
      {"8:40:3", 20},  // 25 minutes: 4 steps
      {"9:2:3", 0},    // 3 minutes: the interval runs on
  };
  for (const CatchUpCase& c : cases) {
    SCOPED_TRACE(c.startTime);
    TearDown();
    SetUp();
    SameDayProfile(50, c.startTime);
    StaminaManager* manager = Start();
    EXPECT_EQ(manager->currentStamina, 50 + c.granted);
    EXPECT_FALSE(manager->_timerComplete);
    std::string restarted = rf::Prefs::GetString("Stamina_StartTime", "");
    if (std::string(c.startTime) == "9:2:3") {
      EXPECT_EQ(restarted, "9:2:3");
      EXPECT_NEAR(manager->_value, 2.0f / 5.0f, 1e-4f);  // two of five minutes left
    } else {
      EXPECT_EQ(restarted, "9:5:3");
      EXPECT_NEAR(manager->_value, 1.0f, 1e-4f);
    }
  }
}

// The catch-up stores a new start time and starts the interval from it. When the store loses the
// write, reading the old start back would find the time away again and grant again, without end.
TEST_F(StaminaManagerTest, ACatchUpWhoseStartTimeIsNotKeptGrantsOnceAndGoesOn) {
  SameDayProfile(50, "8:40:3");
  testsupport::ForwardingStore losing(rf::PrefsStore::OpenInMemory());
  rf::Prefs::SetCurrent(&losing);
  SameDayProfile(50, "8:40:3");
  losing.LoseWrites();
  StaminaManager* manager = Start();
  EXPECT_EQ(manager->currentStamina, 70);  // the 4 steps of 25 minutes away, once
  EXPECT_FALSE(manager->_timerComplete);
  Frames(60);
  EXPECT_EQ(manager->currentStamina, 70);
  rf::Prefs::SetCurrent(nullptr);
}

TEST_F(StaminaManagerTest, TheCountdownRunsOnRealTimeAndGivesAStepAtItsEnd) {
  SameDayProfile(50, "9:5:3");
  StaminaManager* manager = Start();
  Listen(manager);
  rf::Time::SetTimeScale(0);  // paused game: the countdown still runs
  Seconds(30.5);
  ASSERT_FALSE(clockTexts.empty());
  EXPECT_EQ(clockTexts.back(), "04:29");
  EXPECT_EQ(manager->currentStamina, 50);
  Seconds(270);
  EXPECT_EQ(manager->currentStamina, 55);
  EXPECT_EQ(staminaTexts.back(), "55/100");
  EXPECT_EQ(rf::Prefs::GetInt("Stamina", 0), 55);
}

TEST_F(StaminaManagerTest, BoughtStaminaPassesTheMaximumAndTheNextStepPausesTheCountdown) {
  SameDayProfile(90, "9:5:3");
  StaminaManager* manager = Start();
  Listen(manager);
  manager->BuyStamina(120);
  EXPECT_EQ(manager->currentStamina, 210);
  EXPECT_EQ(staminaTexts.back(), "210/100");
  EXPECT_FALSE(manager->bFullStamina);
  rf::LogCapture log;
  Seconds(301);
  EXPECT_EQ(log.Count("Full Stamina"), 1);
  EXPECT_TRUE(manager->bFullStamina);
  EXPECT_EQ(manager->currentStamina, 210);
  EXPECT_EQ(clockTexts.back(), "05:00");
  // Spending below the maximum lets the countdown go on.
  manager->currentStamina = 100;
  EXPECT_TRUE(manager->Play(5));
  EXPECT_FALSE(manager->bFullStamina);
}

TEST_F(StaminaManagerTest, CountdownTextShowsMinutesAndSecondsOnly) {
  const std::pair<double, const char*> cases[] = {
      {272500, "04:32"},  {300000, "05:00"}, {270000, "04:30"},
      {3600000, "00:00"}, {59999, "00:59"},  {-16, "00:00"},
  };
  for (const auto& [ms, text] : cases) EXPECT_EQ(StaminaManager::GetRemainingTime(ms), text) << ms;
}

TEST_F(StaminaManagerTest, AFirstStartFillsToTheMaximumOnceBothCallbacksAreThere) {
  StaminaManager* manager = Start();  // a new installation: day 1, stamina 0
  EXPECT_EQ(rf::Prefs::GetInt("DayCount", 0), 1);
  Frames(10);
  EXPECT_EQ(manager->currentStamina, 0);
  manager->Register(0, [](const std::any&) {});
  Frames(10);
  EXPECT_EQ(manager->currentStamina, 0);
  manager->Register(1, [](const std::any&) {});
  Frames(1);
  EXPECT_EQ(manager->currentStamina, 100);
  EXPECT_EQ(rf::Prefs::GetInt("Stamina", 0), 100);
  EXPECT_EQ(rf::Prefs::GetString("Stamina_StartTime", ""), "9:5:3");
}

TEST_F(StaminaManagerTest, ANewMembershipRankRefillsToItsMaximum) {
  SameDayProfile(40, "9:5:3");
  StaminaManager* manager = Start();
  Listen(manager);
  rf::Prefs::SetInt("UserVip", 3);
  manager->UpdateMemberShip();
  Frames(1);
  EXPECT_EQ(manager->currentStamina, 200);
  EXPECT_EQ(manager->Info(), "200/200");
  EXPECT_FLOAT_EQ(static_cast<float>(manager->_endTime), 240.0f);  // 4 minutes at rank 3
}

TEST_F(StaminaManagerTest, AStoredStartTimeThatIsNoTimeOfDayRestartsTheInterval) {
  for (const char* stored : {"noon", "25:00:00", "", "9:61:0"}) {
    SCOPED_TRACE(stored);
    TearDown();
    SetUp();
    SameDayProfile(50, stored);
    rf::LogCapture log;
    StaminaManager* manager = Start();
    EXPECT_EQ(log.Count("Stamina_StartTime"), 1);
    EXPECT_EQ(manager->currentStamina, 50);
    EXPECT_EQ(rf::Prefs::GetString("Stamina_StartTime", ""), "9:5:3");
    EXPECT_FALSE(manager->_timerComplete);
  }
}

}  // namespace
}  // namespace game
