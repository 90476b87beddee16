#pragma once
// The game clock: when it is created it decides whether this start of the game falls on a new
// calendar day of the device clock (counting the days in "DayCount" and resetting the daily
// counters), and when it starts it asks the date-time web service, if one is configured, for
// the current date and time. The day rule and the stamina countdown use the device clock only.
//
// The service address comes from $RAGFIGHT_TIME_SERVICE_URL, else from "TimeServiceUrl" in the
// settings asset "Config/Services"; empty (the default) means no query.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"

namespace game {

class TimeManager : public rf::Component {
 public:
  static constexpr const char* kObjectName = "TimeManager";
  static constexpr const char* kSettingsPath = "Config/Services";
  static constexpr const char* kUrlKey = "TimeServiceUrl";
  static constexpr const char* kUrlVariable = "RAGFIGHT_TIME_SERVICE_URL";
  // The query may take this long in all; it never holds up a frame.
  static constexpr long kConnectTimeoutMs = 1500;
  static constexpr long kTotalTimeoutMs = 3000;

  // The first clock created; nullptr before.
  static TimeManager* Instance() { return instance.Get(); }
  static bool HasInstance() { return static_cast<bool>(instance); }
  // Creates the process's clock (in the persistent scene) unless there is one.
  static TimeManager* Create();
  static void ResetStatics() { instance.Reset(); }

  std::string _url;
  long connectTimeoutMs = kConnectTimeoutMs;
  long totalTimeoutMs = kTotalTimeoutMs;
  std::string _timeData;
  std::string _currentDate;
  std::string _currentTime;
  bool TimeIsReady = false;
  bool isTEST = false;
  std::string _currentDateTEST;
  std::string _currentTimeTEST;
  int CountDay = 0;
  bool bSameDay = false;

  // Today's date text of the device clock: "3-7-2026".
  static std::string TimeSystem();
  // The device's time of day: "9:5:3".
  static std::string System_getCurrentTimeNow();
  // The date of a date text (month-day-year); nullopt when it is not one.
  static std::optional<rf::DateTime> TextToDateTime(std::string_view text);
  // Whole days since 1 January of year 1.
  static int64_t DayToInt(const rf::DateTime& date);
  // The current date (the service's once it answered, else the device's) as a day number and
  // as its three fields read as one number (3-7-2026 gives 372026).
  int64_t getCurrentDateNow();
  int getCurrentDateNowInt();
  const std::string& Internet_GetCurrentTimeNow() const { return _currentTime; }
  // Today's survival entries for the current membership rank.
  static void VipSurvival();

  // The address the settings give; "" when none.
  static std::string ConfiguredUrl();
  // Takes a service answer: "<date>/<time>"; anything else leaves TimeIsReady as it was.
  void ReadAnswer(const std::string& text);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void CheckDay();
  void CheckSameDay();
  const std::string& CurrentDateText();
  rf::Routine Query(std::string url);

  static inline rf::Ref<TimeManager> instance;
};

inline const rf::ProcessReset resetTimeManager{&TimeManager::ResetStatics};

}  // namespace game
