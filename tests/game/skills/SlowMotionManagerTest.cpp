// Slow-motion requests on the bus, their real-time durations, pausing, and the battle clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/boot/GameSetup.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/EventDispatcher.h"
#include "game/skills/SlowmotionManager.h"

namespace game {
namespace {

constexpr float kOriginal = 0.5f;  // the editor value of timeScale in these tests

class SlowMotionTest : public testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    ResetProcessState();
    rf::Object* object = rf::SceneManager::ActiveScene()->CreateObject("SlowmotionManager");
    manager = object->AddComponent<SlowmotionManager>();
    manager->timeScale = kOriginal;
    clockLabel = object->CreateChild("textTime")->AddComponent<rf::Label>();
    manager->textTime.Reset(clockLabel);
    Advance(0.1);  // starts the manager
  }
  void TearDown() override {
    rf::Engine::Reset();
    ResetProcessState();
  }
  // Real time in frames of 0.05 s.
  void Advance(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds / 0.05 + 0.5); i < n; ++i) rf::Engine::Tick(0.05);
  }
  static void Post(const char* text) { EventDispatcher::Post(EventID::SlowMotion, EventParam(text)); }
  static void ExpectEngineScale(float scale, const std::string& where) {
    EXPECT_FLOAT_EQ(rf::Time::TimeScale(), scale) << where;
    EXPECT_FLOAT_EQ(rf::Time::FixedDeltaTime(), 0.02f * scale) << where;
  }

  SlowmotionManager* manager = nullptr;
  rf::Label* clockLabel = nullptr;
};

TEST_F(SlowMotionTest, TimedRequestSlowsForItsRealDurationThenReturnsToTheOriginalScale) {
  struct Case {
    const char* payload;
    double duration;  // real seconds
    float scale;
  };
  for (const Case& c : {Case{"2_0.1", 2, 0.1f}, Case{"1_0.2", 1, 0.2f}, Case{"0.6_0.4", 0.6, 0.4f},
                        Case{"0.8_0.1", 0.8, 0.1f}, Case{" 1.5 _ 0.25 ", 1.5, 0.25f}, Case{"1_2", 1, 2.0f}}) {
    SCOPED_TRACE(c.payload);
    ExpectEngineScale(1, "before");
    Post(c.payload);
    Advance(0.1);
    EXPECT_TRUE(manager->bSlow);
    EXPECT_FLOAT_EQ(manager->timeScale, c.scale);
    ExpectEngineScale(c.scale, "just after the request");
    Advance(c.duration - 0.2);  // real time: the slow scale must not stretch it
    ExpectEngineScale(c.scale, "just before the end");
    Advance(0.3);
    EXPECT_FALSE(manager->bSlow);
    EXPECT_FLOAT_EQ(manager->timeScale, kOriginal);
    ExpectEngineScale(1, "after the end");
  }
}

TEST_F(SlowMotionTest, RequestWhileAlreadySlowIsIgnored) {
  Post("2_0.1");
  Advance(0.5);
  Post("1_0.2");  // would end at 1.5 s and set 0.2
  Advance(1.3);   // 1.8 s
  EXPECT_TRUE(manager->bSlow);
  ExpectEngineScale(0.1f, "the first request still runs");
  Advance(0.4);  // 2.2 s: the first one's own end
  EXPECT_FALSE(manager->bSlow);
  EXPECT_FLOAT_EQ(manager->timeScale, kOriginal);
  ExpectEngineScale(1, "after the first request");

  // "T" has no end, and a timed request after it is ignored too.
  Post("T");
  Advance(0.1);
  ExpectEngineScale(kOriginal, "T uses the current timeScale");
  Post("0.5_0.1");
  Advance(3);
  EXPECT_TRUE(manager->bSlow);
  ExpectEngineScale(kOriginal, "T still on, timed request ignored");
  Post("F");
  Advance(0.1);
  ExpectEngineScale(1, "F ends T");
}

TEST_F(SlowMotionTest, FEndsAtOnceAndAnEarlierTimedEndStillFires) {
  Post("2_0.1");
  Advance(0.5);
  Post("F");
  Advance(0.1);
  EXPECT_FALSE(manager->bSlow);
  EXPECT_FLOAT_EQ(manager->timeScale, 0.1f);  // "F" leaves timeScale as it is
  ExpectEngineScale(1, "after F");

  Post("5_0.3");  // at 0.6 s; its own end would be at 5.6 s
  Advance(0.1);
  ExpectEngineScale(0.3f, "second timed request");
  Advance(1.5);  // 2.2 s: the first request's end turns it off early
  EXPECT_FALSE(manager->bSlow);
  EXPECT_FLOAT_EQ(manager->timeScale, kOriginal);
  ExpectEngineScale(1, "after the earlier end");
}

TEST_F(SlowMotionTest, PauseIsNeverUndoneBySlowMotion) {
  Post("1_0.1");
  Advance(0.1);
  BadLogic::PAUSE(game::PauseHolder::PausePanel);
  Advance(2);  // the timed end fires while paused
  EXPECT_FALSE(manager->bSlow);
  EXPECT_FLOAT_EQ(rf::Time::TimeScale(), 0);
  Post("T");
  Post("1_0.2");
  Post("F");
  Advance(2);
  EXPECT_FLOAT_EQ(rf::Time::TimeScale(), 0);
  BadLogic::UNPAUSE(game::PauseHolder::PausePanel);
  Advance(0.1);
  ExpectEngineScale(1, "after unpause");
}

TEST_F(SlowMotionTest, MalformedRequestLogsOneLineAndChangesNothing) {
  for (const char* payload : {"abc", "1_", "", "_0.1", "-1_0.2", "1_-0.2", "1_0.2_3", "1_0,2", "1_1e-1",
                              "1_inf", "1.2.3_0.1", "t", "freezetime"}) {
    SCOPED_TRACE(std::string("\"") + payload + "\"");
    rf::LogCapture log;
    Post(payload);
    Advance(0.1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(std::string("\"") + payload + "\""), std::string::npos) << log.Lines()[0];
    EXPECT_FALSE(manager->bSlow);
    EXPECT_FALSE(manager->bFreezeTime);
    EXPECT_FLOAT_EQ(manager->timeScale, kOriginal);
    ExpectEngineScale(1, "after a malformed request");
  }
  // A payload that is not a text at all.
  rf::LogCapture log;
  EventDispatcher::Post(EventID::SlowMotion, EventParam(true));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_FALSE(manager->bSlow);
}

TEST_F(SlowMotionTest, DisabledOrDestroyedManagerDropsItsPendingEnd) {
  Post("1_0.1");
  Advance(0.1);
  manager->SetEnabled(false);
  Advance(2);
  manager->SetEnabled(true);
  Advance(2);
  EXPECT_TRUE(manager->bSlow);  // the end was dropped; only "F" ends it now
  ExpectEngineScale(0.1f, "still slow");

  // Destroyed while slow: the handler is gone and the game no longer runs slowly.
  rf::Object::Destroy(manager->Owner());
  Advance(0.1);
  ExpectEngineScale(1, "after destruction");
  Post("2_0.1");
  Advance(0.1);
  ExpectEngineScale(1, "a request after destruction");
}

TEST_F(SlowMotionTest, BattleClockCountsGameSecondsOnceReadyUntilFreezeTime) {
  Advance(3);
  EXPECT_EQ(SlowmotionManager::timer, 0);  // the battle is not ready yet
  BadLogic::bReady = true;
  Advance(2.5);
  EXPECT_EQ(SlowmotionManager::timer, 2);
  EXPECT_EQ(clockLabel->text, "00:02");

  Post("T");  // game time at half speed: 2 real seconds make one game second
  Advance(4);
  EXPECT_EQ(SlowmotionManager::timer, 4);
  Post("F");
  Advance(55);  // 59.5 game seconds
  EXPECT_EQ(clockLabel->text, "00:59");
  Advance(1);
  EXPECT_EQ(clockLabel->text, "01:00");

  rf::LogCapture log;
  Post("FreezeTime");
  EXPECT_EQ(log.Count("FreezeTime"), 1);
  EXPECT_FALSE(manager->bSlow);
  Post("2_0.1");
  Advance(0.1);
  ExpectEngineScale(0.1f, "FreezeTime leaves slow motion alone");
  Advance(10);
  EXPECT_EQ(SlowmotionManager::timer, 60);
  EXPECT_EQ(clockLabel->text, "01:00");
}

TEST(SlowMotionClockText, MinutesAndSecondsWithTwoDigits) {
  EXPECT_EQ(SlowmotionManager::FormatClock(0), "00:00");
  EXPECT_EQ(SlowmotionManager::FormatClock(9), "00:09");
  EXPECT_EQ(SlowmotionManager::FormatClock(61), "01:01");
  EXPECT_EQ(SlowmotionManager::FormatClock(600), "10:00");
  EXPECT_EQ(SlowmotionManager::FormatClock(6000), "100:00");
}

}  // namespace
}  // namespace game
