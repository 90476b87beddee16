#pragma once
// The device's wall clock, as the game sees it. `--now` sets it at start; from then on it
// advances with real frame time in headless runs (so runs are repeatable) and with the system
// clock in windowed runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rf {

// A local calendar date and time of day.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const DateTime&) const = default;
  // Whole days since 1970-01-01 of the date part.
  int64_t DayNumber() const;
  // Seconds since 1970-01-01 00:00:00 (as if the local time were UTC).
  int64_t Seconds() const;
  static DateTime FromSeconds(int64_t seconds);
  // "2026-12-23T08:30:00" (seconds optional, 'T' or ' ' between); nullopt when malformed.
  static std::optional<DateTime> ParseIso(std::string_view text);
  std::string ToIso() const;
};

class DeviceClock {
 public:
  static DateTime Now();
  // Fixes the clock: Now() answers `start` plus the real time that passes from here on.
  static void Set(const DateTime& start);
  // Back to the system clock.
  static void UseSystemClock();
  // Headless runs advance the set clock with simulated real time instead of the wall clock.
  static void SetFollowsSimulatedTime(bool follows);
};

}  // namespace rf
