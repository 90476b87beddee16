/*
 * Converts between calendar dates and seconds since 1970, and answers the current time from the
 * system clock or from a set start. A set clock stores its start in seconds together with a
 * reading of both simulated and steady time; Now() adds what has passed on the selected one,
 * rounded down to whole seconds.
 */
#include "engine/core/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Time.h"

namespace rf {
namespace {

// Days from civil date (proleptic Gregorian), after H. Hinnant's public-domain algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before.
  y -= m <= 2;
  // Division rounds toward zero, so negative years are shifted first to get the era of 400 years
  // below them.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 counts as year 1969: era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 -
  // 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. The last day of an era, 146096, gives 145999 /
  // 365 = 399 and not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months from March: 0 to 9 are March to December, 10 and 11 are January and February, which
  // move back to the next calendar year below.
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

struct ClockState {
  bool fixed = false;
  bool followsSimulatedTime = false;
  int64_t startSeconds = 0;
  double startRealTime = 0;  // Time::RealTime() when set
  std::chrono::steady_clock::time_point startWall;
};

ClockState& State() {
  static ClockState state;
  return state;
}

DateTime SystemNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Reads exactly `digits` digits; on failure `pos` and `out` keep their values.
bool ReadInt(std::string_view text, size_t& pos, size_t digits, int& out) {
  if (pos + digits > text.size()) return false;
  int value = 0;
  for (size_t i = 0; i < digits; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += digits;
  out = value;
  return true;
}

}  // namespace

int64_t DateTime::DayNumber() const {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

int64_t DateTime::Seconds() const { return DayNumber() * 86400 + hour * 3600 + minute * 60 + second; }

DateTime DateTime::FromSeconds(int64_t seconds) {
  // Rounds down for times before 1970, so `rest` stays within 0 to 86399: -1 gives day -1 and rest
  // 86399, which is 1969-12-31 23:59:59.
  int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  int64_t rest = seconds - days * 86400;
  DateTime result;
  CivilFromDays(days, result.year, result.month, result.day);
  result.hour = static_cast<int>(rest / 3600);
  result.minute = static_cast<int>((rest / 60) % 60);
  result.second = static_cast<int>(rest % 60);
  return result;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  DateTime result;
  size_t pos = 0;
  auto expect = [&](char c) {
    if (pos < text.size() && text[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  };
  if (!ReadInt(text, pos, 4, result.year) || !expect('-') || !ReadInt(text, pos, 2, result.month) ||
      !expect('-') || !ReadInt(text, pos, 2, result.day)) {
    return std::nullopt;
  }
  // A date alone is accepted and means midnight, from the defaults of DateTime.
  if (pos < text.size()) {
    if (!expect('T') && !expect(' ')) return std::nullopt;
    if (!ReadInt(text, pos, 2, result.hour) || !expect(':') || !ReadInt(text, pos, 2, result.minute)) {
      return std::nullopt;
    }
    if (expect(':') && !ReadInt(text, pos, 2, result.second)) return std::nullopt;
    if (pos != text.size()) return std::nullopt;
  }
  if (result.month < 1 || result.month > 12 || result.day < 1 || result.hour > 23 || result.minute > 59 ||
      result.second > 59) {
    return std::nullopt;
  }
  // Rejects 31 April and the like: the date must survive a round trip.
  DateTime check = FromSeconds(result.Seconds());
  // 2026-04-31 comes back as 1 May, so its day differs.
  if (check.day != result.day || check.month != result.month) return std::nullopt;
  return result;
}

std::string DateTime::ToIso() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  return text;
}

DateTime DeviceClock::Now() {
  const ClockState& s = State();
  if (!s.fixed) return SystemNow();
  double elapsed =
      s.followsSimulatedTime
          ? Time::RealTime() - s.startRealTime
          : std::chrono::duration<double>(std::chrono::steady_clock::now() - s.startWall).count();
  // A little slack: 180 frames of 1/60 s add up to a hair under 3 s in floating point.
  return DateTime::FromSeconds(s.startSeconds + static_cast<int64_t>(std::floor(elapsed + 1e-6)));
}

void DeviceClock::Set(const DateTime& start) {
  ClockState& s = State();
  s.fixed = true;
  s.startSeconds = start.Seconds();
  // Both readings are taken, whichever one Now() uses at the moment.
  s.startRealTime = Time::RealTime();
  s.startWall = std::chrono::steady_clock::now();
}

void DeviceClock::UseSystemClock() { State().fixed = false; }

void DeviceClock::SetFollowsSimulatedTime(bool follows) {
  ClockState& s = State();
  if (s.fixed) {
    // Keep Now() continuous across the switch.
    DateTime now = Now();
    // Now() has already read the old source. Set then starts the new one from that time; without
    // it the new source would count from the earlier Set and the time would jump.
    s.followsSimulatedTime = follows;
    Set(now);
  } else {
    s.followsSimulatedTime = follows;
  }
}

}  // namespace rf
