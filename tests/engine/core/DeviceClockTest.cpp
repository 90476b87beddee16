// The device clock: --now parsing, and a set clock that moves with simulated time.
#include <gtest/gtest.h>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"

namespace {

TEST(DeviceClockTest, ParsesIsoDateTimesAndRefusesImpossibleOnes) {
  struct Case {
    const char* text;
    bool valid;
  };
  // The time, or just its seconds, may be left out, and a space may stand for the T. Dates are
  // checked against the calendar: 29 February passes in 2024, a leap year, and fails in 2025. Hour
  // 24 and a trailing Z are refused.
  for (const Case& c :
       {Case{"2026-12-23T08:30:00", true}, Case{"2026-12-23 08:30", true}, Case{"2026-12-23", true},
        Case{"2024-02-29T00:00:00", true}, Case{"2025-02-29T00:00:00", false}, Case{"2026-04-31", false},
        Case{"2026-13-01", false}, Case{"2026-12-23T24:00", false}, Case{"yesterday", false},
        Case{"2026-12-23T08:30:00Z", false}}) {
    EXPECT_EQ(rf::DateTime::ParseIso(c.text).has_value(), c.valid) << c.text;
  }
  auto parsed = rf::DateTime::ParseIso("2026-12-23T08:30:05");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->ToIso(), "2026-12-23T08:30:05");
  EXPECT_EQ(rf::DateTime::FromSeconds(parsed->Seconds()), *parsed);
}

TEST(DeviceClockTest, SetClockAdvancesWithSimulatedRealTimeAcrossMidnight) {
  rf::Engine::Reset();
  rf::DeviceClock::SetFollowsSimulatedTime(true);
  rf::DeviceClock::Set(*rf::DateTime::ParseIso("2026-12-31T23:59:58"));
  for (int i = 0; i < 180; ++i) rf::Engine::Tick(1.0 / 60);  // 3 s
  rf::DateTime now = rf::DeviceClock::Now();
  // Two of the three simulated seconds reach midnight and the third passes it, so day, month and
  // year all roll over.
  EXPECT_EQ(now.ToIso(), "2027-01-01T00:00:01");
  // The clock setting is process-wide and would otherwise carry over into later tests.
  rf::DeviceClock::UseSystemClock();
  rf::DeviceClock::SetFollowsSimulatedTime(false);
  rf::Engine::Reset();
}

}  // namespace
