#pragma once
// The local analytics channel: every event becomes a row (id, event name, unix time) of the
// "analytics" table of the profile database, written as durably as the profile's keys.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/platform/Analytics.h"

namespace rf {

class PrefsStore;

class ProfileAnalytics final : public AnalyticsChannel {
 public:
  // Seconds since 1970-01-01 UTC.
  using Clock = std::function<std::int64_t()>;

  // Not registered with Analytics by itself (AddChannel it); it removes itself when destroyed.
  // Without a clock the system clock stamps the rows.
  explicit ProfileAnalytics(PrefsStore& store, Clock clock = {});
  ~ProfileAnalytics() override;
  ProfileAnalytics(const ProfileAnalytics&) = delete;
  ProfileAnalytics& operator=(const ProfileAnalytics&) = delete;

  void LogEvent(std::string_view name) override;

 private:
  PrefsStore& store_;
  Clock clock_;
};

}  // namespace rf
