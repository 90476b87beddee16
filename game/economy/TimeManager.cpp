/*
 * Keeps the game's current date and day count. Awake compares the device date with the one stored
 * in the profile, so the daily counters are settled before Start begins a web query. The query
 * runs as a routine and hands its text to ReadAnswer, which sets TimeIsReady once the date is
 * valid. Both date getters read CurrentDateText, which takes the device clock anew on each call
 * until then and keeps the service's date afterwards, unless the test date is switched on.
 */
#include "game/economy/TimeManager.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/content/Resources.h"
#include "engine/content/TextTable.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/WebTextRequest.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/GameData.h"
#include "game/data/ProfileIO.h"
#include "game/data/SurvivalData.h"
#include "game/data/VideoRewardData.h"

namespace game {
namespace {

constexpr const char* kStartGameKey = "TimeManager_StartGame";
// Days from 1 January of year 1 to 1 January 1970.
constexpr int64_t kDaysBefore1970 = 719162;

std::string DateText(const rf::DateTime& date) {
  return std::to_string(date.month) + "-" + std::to_string(date.day) + "-" + std::to_string(date.year);
}

// A service answer as the log shows it: at most 64 characters.
std::string Shown(std::string_view text) {
  return text.size() <= 64 ? std::string(text) : std::string(text.substr(0, 64)) + "...";
}

std::string ProfileName() {
  const std::string& path = rf::Prefs::Current().Path();
  return path.empty() ? std::string("(in memory)") : path;
}

}  // namespace

TimeManager* TimeManager::Create() {
  if (instance) return instance.Get();
  rf::Object* object = rf::SceneManager::Persistent().CreateObject(kObjectName);
  // Awake of the new component fills `instance`, which is why it can be returned right after.
  object->AddComponent<TimeManager>();
  return instance.Get();
}

std::string TimeManager::TimeSystem() { return DateText(rf::DeviceClock::Now()); }

std::string TimeManager::System_getCurrentTimeNow() {
  rf::DateTime now = rf::DeviceClock::Now();
  return std::to_string(now.hour) + ":" + std::to_string(now.minute) + ":" + std::to_string(now.second);
}

std::optional<rf::DateTime> TimeManager::TextToDateTime(std::string_view text) {
  std::vector<std::string_view> fields = rf::TextTable::Split(rf::TextTable::Trim(text), '-');
  if (fields.size() != 3) return std::nullopt;
  std::optional<int> month = rf::TextTable::ParseInt(fields[0]);
  std::optional<int> day = rf::TextTable::ParseInt(fields[1]);
  std::optional<int> year = rf::TextTable::ParseInt(fields[2]);
  // The range check comes first so that Seconds gets plausible fields; the round trip below
  // catches the rest: 4-31-2026 comes back as 1 May and is refused.
  if (!month || !day || !year || *month < 1 || *month > 12 || *day < 1 || *day > 31 || *year < 1 ||
      *year > 9999) {
    return std::nullopt;
  }
  rf::DateTime date;
  date.year = *year;
  date.month = *month;
  date.day = *day;
  // 31 April and the like do not survive the round trip.
  rf::DateTime check = rf::DateTime::FromSeconds(date.Seconds());
  if (check.day != date.day || check.month != date.month) return std::nullopt;
  return date;
}

// 1 January of year 1 gives 0 and 1 January 1970 gives 719162. Consecutive days differ by 1 across
// month and year ends, so these numbers can be compared where date texts cannot.
int64_t TimeManager::DayToInt(const rf::DateTime& date) { return date.DayNumber() + kDaysBefore1970; }

// The test date wins over the service's and the device's. The result refers to _currentDate, which
// a later call may rewrite, so a caller that keeps the text needs a copy.
const std::string& TimeManager::CurrentDateText() {
  if (isTEST) {
    _currentDate = _currentDateTEST;
  } else if (!TimeIsReady) {
    _currentDate = TimeSystem();
  }
  if (!TextToDateTime(_currentDate)) {
    rf::Log::Warning("TimeManager: \"" + _currentDate + "\" is not a date; using the device clock");
    _currentDate = TimeSystem();
  }
  return _currentDate;
}

int64_t TimeManager::getCurrentDateNow() {
  return DayToInt(TextToDateTime(CurrentDateText()).value_or(rf::DeviceClock::Now()));
}

int TimeManager::getCurrentDateNowInt() {
  std::string digits;
  for (std::string_view field : rf::TextTable::Split(CurrentDateText(), '-'))
    digits += rf::TextTable::Trim(field);
  return rf::TextTable::ParseInt(digits).value_or(0);
}

void TimeManager::VipSurvival() { SurvivalData::UpgradeVip(); }

std::string TimeManager::ConfiguredUrl() {
  // A variable that is set wins even when it is empty, so an empty one turns the query off
  // whatever the settings hold.
  if (const char* variable = std::getenv(kUrlVariable)) return variable;
  if (!rf::Resources::Exists(kSettingsPath, "json")) return "";
  return rf::Asset::Load(kSettingsPath).Root().GetString(kUrlKey, "");
}

void TimeManager::Awake() {
  if (!instance) instance.Reset(this);
  if (instance.Get() == this) rf::SceneManager::DontDestroyOnLoad(Owner());
  _url = ConfiguredUrl();
  CheckDay();
}

void TimeManager::CheckDay() {
  CountDay = GameData::DayCount();
  // A count of 0 marks the first start: the date is stored and day 1 begins, with no earlier date
  // to compare.
  if (CountDay == 0) {
    profile::WriteString(kStartGameKey, TimeSystem());
    CountDay = 1;
    GameData::SetDayCount(1);
    bSameDay = false;
    VipSurvival();
    return;
  }
  CheckSameDay();
}

void TimeManager::CheckSameDay() {
  std::string today = TimeSystem();
  std::string stored = profile::ReadString(kStartGameKey, today);
  std::optional<rf::DateTime> storedDate = TextToDateTime(stored);
  if (!storedDate) {
    // Nothing to compare with: counted as the same day, and the date is written anew.
    rf::Log::Warning("profile " + ProfileName() + ": key \"" + kStartGameKey + "\" holds \"" + stored +
                     "\", not a date; counting today as the day of the last start");
    profile::WriteString(kStartGameKey, today);
    storedDate = TextToDateTime(today);
  }
  int64_t storedDay = DayToInt(*storedDate);
  int64_t todayDay = DayToInt(rf::DeviceClock::Now());
  // A stored date ahead of the clock, as after setting the clock back, counts as the same day.
  // Otherwise the count rises by one however long the gap: with 3-7-2026 stored and a start on
  // 3-10-2026, CountDay goes from 4 to 5.
  bSameDay = storedDay >= todayDay;
  if (storedDay >= todayDay) return;
  CountDay += 1;
  GameData::SetDayCount(CountDay);
  GameData::ResetAllRewardVideo();
  VideoRewardData::ResetVideo();
  profile::WriteString(kStartGameKey, today);
  VipSurvival();
}

void TimeManager::Start() {
  rf::Log::Info("TimeManager script is Ready.");
  if (!_url.empty()) StartRoutine(Query(_url));
}

// The address is taken by value because the routine runs on after the call that started it has
// returned.
rf::Routine TimeManager::Query(std::string url) {
  rf::Log::Info("connecting to php");
  auto request =
      std::make_unique<rf::WebTextRequest>(url, rf::WebTextRequest::Limits{connectTimeoutMs, totalTimeoutMs});
  // One non-blocking step per frame until the answer is in.
  while (request->Poll() == rf::WebTextRequest::State::Running) co_await rf::NextFrame{};
  if (request->Current() == rf::WebTextRequest::State::Failed) {
    TimeIsReady = false;
    rf::Log::Warning("date-time service " + url + ": " + request->Error() + "; the device clock serves");
    co_return;
  }
  ReadAnswer(request->Text());
}

void TimeManager::ReadAnswer(const std::string& text) {
  rf::Log::Info("got the php information");
  _timeData = text;
  size_t slash = text.find('/');
  if (slash == std::string::npos) {
    rf::Log::Warning("date-time service answered without \"/\"; the device clock serves");
    return;
  }
  std::string date(rf::TextTable::Trim(std::string_view(text).substr(0, slash)));
  std::string_view rest = std::string_view(text).substr(slash + 1);
  // "3-7-2026/9:5:3" gives the date and the time, and text after a second slash is dropped.
  // Without a second slash, find returns npos and substr takes all that is left.
  std::string time(rf::TextTable::Trim(rest.substr(0, rest.find('/'))));
  rf::Log::Info("The date is : " + Shown(date));
  rf::Log::Info("The time is : " + Shown(time));
  // Only the date is checked; the time is stored as it came. On an early return here nothing but
  // _timeData has changed.
  if (!TextToDateTime(date)) {
    rf::Log::Warning("date-time service answered \"" + Shown(date) +
                     "\", not a month-day-year date; the device clock serves");
    return;
  }
  _currentDate = date;
  TimeIsReady = true;
  _currentTime = time;
}

}  // namespace game
