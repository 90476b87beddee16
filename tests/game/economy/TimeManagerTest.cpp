// The game clock: the day roll at each creation, the date helpers, and the date-time query
// (against a server on this machine; nothing leaves it).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/WebTextRequest.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/GameData.h"
#include "game/data/SurvivalData.h"
#include "game/data/VideoRewardData.h"
#include "game/economy/TimeManager.h"
#include "tests/engine/content/TempResourceRoot.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/economy/LocalHttpServer.h"

namespace game {
namespace {

using testsupport::LocalHttpServer;

// Checks the clock's two sources of the date: the device clock, which stands at 9:05:03 on
// 3-7-2026 in these tests, and a web service's answer in the form date/time. Stored prefs have to
// be in place before Create, because the day roll happens there and a second call returns the same
// clock. The query runs later, in frames, so its address and time limits are set between Create
// and the first frame. Table tests rebuild the fixture for each row to get a new clock.
class TimeManagerTest : public testing::EconomyTest {
 protected:
  // Frames (with a little real time for the network between them) until the query is over.
  void RunQuery(TimeManager* clock, rf::LogCapture& log) {
    // The bound turns a query that hangs into a failed test: 1000 rounds of 5 ms give it at least
    // 5 s of real time.
    for (int frame = 0; frame < 1000; ++frame) {
      Frames(1);
      // Either text ends the wait. The first is logged for an answer that arrived, even an
      // unusable one, the second when the date service gave nothing to use.
      if (log.Contains("got the php information") || log.Contains("the device clock serves")) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "the query never ended; TimeIsReady " << clock->TimeIsReady;
  }
};

TEST_F(TimeManagerTest, AFirstLaunchCountsDayOneAndSetsTheSurvivalEntries) {
  rf::Prefs::SetInt("UserVip", 2);
  TimeManager* clock = TimeManager::Create();
  EXPECT_EQ(clock->CountDay, 1);
  EXPECT_FALSE(clock->bSameDay);
  EXPECT_EQ(GameData::DayCount(), 1);
  EXPECT_EQ(rf::Prefs::GetString("TimeManager_StartGame", ""), "3-7-2026");
  EXPECT_EQ(SurvivalData::CountPlay(), 3);
  EXPECT_EQ(SurvivalData::CountPlayVip(), 2);  // 5 entries at rank 2, 3 of them free
  EXPECT_EQ(TimeManager::Create(), clock);     // one clock per run
}

struct DayCase {
  const char* stored;
  bool newDay;
};

TEST_F(TimeManagerTest, ALaterDayCountsOnceAndResetsTheDailyCountersAnEarlierOneIsTheSameDay) {
  const DayCase cases[] = {
      {"3-6-2026", true},    // yesterday
      {"2-20-2026", true},   // fifteen days missed: still one more day
      {"12-31-2025", true},  // across a year
      {"3-7-2026", false},   // today again
      {"3-9-2026", false},   // the clock was set back two days
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.stored);
    // Create hands back the existing clock within a run, so each row needs a new run. The pairs
    // still match: the framework's own SetUp comes before the first TearDown here, and its own
    // TearDown follows the last SetUp.
    TearDown();
    SetUp();
    rf::Prefs::SetInt("DayCount", 5);
    rf::Prefs::SetString("TimeManager_StartGame", c.stored);
    rf::Prefs::SetInt("GoldGoldShop_Count", 3);
    rf::Prefs::SetInt("StaminaStaminaShop_RewardVideo", 1);
    rf::Prefs::SetInt("VideoRewardData_CountVideo", 4);
    // Starts at 0 so that the refill to 3 free entries on a new day can be told from a count left
    // alone.
    rf::Prefs::SetInt("SurvivalDataCountPlay", 0);
    TimeManager* clock = TimeManager::Create();
    EXPECT_EQ(clock->bSameDay, !c.newDay);
    EXPECT_EQ(clock->CountDay, c.newDay ? 6 : 5);
    EXPECT_EQ(GameData::DayCount(), c.newDay ? 6 : 5);
    // A stored date ahead of the clock stays as it is. With 3-9-2026 kept, turning the clock
    // forward again to that day earns no extra day.
    EXPECT_EQ(rf::Prefs::GetString("TimeManager_StartGame", ""), c.newDay ? "3-7-2026" : c.stored);
    // The fallback of -1 tells a counter reset to 0 from a key that was removed.
    EXPECT_EQ(rf::Prefs::GetInt("GoldGoldShop_Count", -1), c.newDay ? 0 : 3);
    EXPECT_EQ(rf::Prefs::GetInt("StaminaStaminaShop_RewardVideo", -1), c.newDay ? 0 : 1);
    EXPECT_EQ(VideoRewardData::CountVideo(), c.newDay ? 0 : 4);
    EXPECT_EQ(SurvivalData::CountPlay(), c.newDay ? 3 : 0);
  }
}

TEST_F(TimeManagerTest, AStoredDateThatIsNoDateCountsAsTodayAndIsWrittenAnew) {
  rf::Prefs::SetInt("DayCount", 3);
  rf::Prefs::SetString("TimeManager_StartGame", "yesterday-ish");
  rf::LogCapture log;
  TimeManager* clock = TimeManager::Create();
  // The unreadable text is reported once under its key. The day count stays at 3, so damaged prefs
  // do not earn a day.
  EXPECT_EQ(log.Count("TimeManager_StartGame"), 1);
  EXPECT_TRUE(clock->bSameDay);
  EXPECT_EQ(GameData::DayCount(), 3);
  EXPECT_EQ(rf::Prefs::GetString("TimeManager_StartGame", ""), "3-7-2026");
}

TEST_F(TimeManagerTest, DateTextsAndDayNumbers) {
  auto date = TimeManager::TextToDateTime("3-7-2026");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->year, 2026);
  EXPECT_EQ(date->month, 3);
  EXPECT_EQ(date->day, 7);
  // Days since 1-1-1: 2025 full years give 739125 + 491 leap days = 739616, and 31 + 28 + 6 days
  // up to March 7 make 739681.
  EXPECT_EQ(TimeManager::DayToInt(*date), 739681);
  EXPECT_EQ(TimeManager::DayToInt(*TimeManager::TextToDateTime("1-1-1")), 0);
  // Refused in turn: empty, two fields, the year first, a day February lacks, month 13, letters,
  // and a fourth field.
  for (const char* bad : {"", "3-7", "2026-03-07", "2-30-2026", "13-1-2026", "a-b-c", "3-7-2026-1"}) {
    EXPECT_FALSE(TimeManager::TextToDateTime(bad)) << bad;
  }
  EXPECT_EQ(TimeManager::TimeSystem(), "3-7-2026");
  EXPECT_EQ(TimeManager::System_getCurrentTimeNow(), "9:5:3");

  TimeManager* clock = TimeManager::Create();
  // The date's fields written one after another without dashes: 3, 7, 2026. It identifies a day
  // but does not count days, which is what getCurrentDateNow is for.
  EXPECT_EQ(clock->getCurrentDateNowInt(), 372026);
  EXPECT_EQ(clock->getCurrentDateNow(), 739681);
  // The test date takes effect on the clock that already exists; it is not read at creation.
  clock->isTEST = true;
  clock->_currentDateTEST = "12-31-2030";
  EXPECT_EQ(clock->getCurrentDateNowInt(), 12312030);
}

struct AnswerCase {
  const char* answer;
  bool ready;
  const char* date;
  const char* time;
};

TEST_F(TimeManagerTest, OnlyAnAnswerWithADateBeforeTheSlashIsTaken) {
  // Taken are a full answer and the same one with a line end, which must not stay in the time.
  // Refused are a missing slash, a slash after text that is no date, an empty answer, and a date
  // with month 13.
  const AnswerCase cases[] = {
      {"3-8-2026/10:11:12", true, "3-8-2026", "10:11:12"},
      {"3-8-2026/10:11:12\n", true, "3-8-2026", "10:11:12"},
      {"3-8-2026 10:11:12", false, "", ""},
      {"<html>oops</html>/x", false, "", ""},
      {"", false, "", ""},
      {"13-40-2026/1:2:3", false, "", ""},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.answer);
    TearDown();
    SetUp();
    TimeManager* clock = TimeManager::Create();
    rf::LogCapture log;
    // Hands the text straight to the parser, with no server and no frames, so these rows test the
    // reading alone.
    clock->ReadAnswer(c.answer);
    EXPECT_EQ(clock->TimeIsReady, c.ready);
    EXPECT_EQ(log.Count("got the php information"), 1);
    if (c.ready) {
      EXPECT_EQ(clock->_currentDate, c.date);
      EXPECT_EQ(clock->Internet_GetCurrentTimeNow(), c.time);
      EXPECT_EQ(clock->getCurrentDateNowInt(), 382026);  // the service's date wins once it answered
    } else {
      EXPECT_EQ(log.Count("the device clock serves"), 1);
      EXPECT_EQ(clock->getCurrentDateNowInt(), 372026);
    }
  }
}

TEST_F(TimeManagerTest, TheQueryAsksTheConfiguredServiceWithoutHoldingUpFrames) {
  LocalHttpServer server(200, "3-8-2026/10:11:12");
  TimeManager* clock = TimeManager::Create();
  // Set after Create and still used, because the request starts in a later frame. The log capture
  // below relies on this too: it sees the start messages although it opens after Create.
  clock->_url = server.Url();
  rf::LogCapture log;
  RunQuery(clock, log);
  EXPECT_TRUE(log.Contains("TimeManager script is Ready."));
  EXPECT_TRUE(log.Contains("connecting to php"));
  EXPECT_TRUE(log.Contains("The date is : 3-8-2026"));
  EXPECT_TRUE(clock->TimeIsReady);
  EXPECT_EQ(clock->_currentTime, "10:11:12");
  // One answer settles the query; the frames do not ask again.
  EXPECT_EQ(server.Requests(), 1);
}

TEST_F(TimeManagerTest, AServiceThatFailsLeavesTheDeviceClockInCharge) {
  struct Failure {
    const char* name;
    // Above 0 a server answers with that status, 0 means no server at all, and below 0 a server
    // takes the request but stays silent.
    int status;
  };
  for (const Failure& f : {Failure{"error status", 500}, Failure{"refused", 0}, Failure{"silent", -1}}) {
    SCOPED_TRACE(f.name);
    TearDown();
    SetUp();
    std::unique_ptr<LocalHttpServer> server;
    std::string url = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/time";
    // The body holds a good date on purpose: with status 500 it must still be refused, so the
    // status counts before the text.
    if (f.status > 0) server = std::make_unique<LocalHttpServer>(f.status, "3-8-2026/10:11:12");
    if (f.status < 0) server = std::make_unique<LocalHttpServer>(200, "", LocalHttpServer::Mode::Silent);
    if (server) url = server->Url();
    TimeManager* clock = TimeManager::Create();
    clock->_url = url;
    // Short limits let the silent row end after about 300 ms, well inside the 5 s that RunQuery
    // allows.
    clock->connectTimeoutMs = 200;
    clock->totalTimeoutMs = 300;
    rf::LogCapture log;
    RunQuery(clock, log);
    EXPECT_FALSE(clock->TimeIsReady);
    EXPECT_EQ(log.Count("the device clock serves"), 1);
    EXPECT_EQ(clock->getCurrentDateNowInt(), 372026);
  }
}

TEST_F(TimeManagerTest, ARequestToASilentServerEndsAtItsTimeLimit) {
  LocalHttpServer server(200, "", LocalHttpServer::Mode::Silent);
  rf::WebTextRequest request(server.Url(), {200, 300});
  rf::WebTextRequest::State state = rf::WebTextRequest::State::Running;
  // At least 4 s of polling against a limit of 300 ms, so running out of rounds means that the
  // limit did not work.
  for (int round = 0; round < 2000 && state == rf::WebTextRequest::State::Running; ++round) {
    state = request.Poll();  // never blocks
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(state, rf::WebTextRequest::State::Failed);
  EXPECT_FALSE(request.Error().empty());
}

TEST_F(TimeManagerTest, TheAddressComesFromTheSettingsAssetOrTheEnvironment) {
  ::unsetenv(TimeManager::kUrlVariable);
  {
    // Replaces the resource root for this block only; the last check needs the shipped settings
    // back.
    rf::test::TempResourceRoot root;
    EXPECT_EQ(TimeManager::ConfiguredUrl(), "");  // no settings: no query
    root.Write("Config/Services.json", R"({"TimeServiceUrl": "http://127.0.0.1:9/t"})");
    EXPECT_EQ(TimeManager::ConfiguredUrl(), "http://127.0.0.1:9/t");
    ::setenv(TimeManager::kUrlVariable, "http://127.0.0.1:8/u", 1);
    // The settings file still names port 9 here, so this shows that the environment wins over it.
    EXPECT_EQ(TimeManager::ConfiguredUrl(), "http://127.0.0.1:8/u");
    ::unsetenv(TimeManager::kUrlVariable);
  }
  EXPECT_EQ(TimeManager::ConfiguredUrl(), "");  // the shipped settings: off
}

}  // namespace
}  // namespace game
