/*
 * Stamps each event and appends it as a row to the store, which must outlive this channel.
 */
#include "engine/prefs/ProfileAnalytics.h"

#include <ctime>
#include <utility>

#include "engine/prefs/PrefsStore.h"

namespace rf {

ProfileAnalytics::ProfileAnalytics(PrefsStore& store, Clock clock)
    : store_(store), clock_(std::move(clock)) {}

ProfileAnalytics::~ProfileAnalytics() { Analytics::RemoveChannel(this); }

void ProfileAnalytics::LogEvent(std::string_view name) {
  // An empty clock tests false, which selects system time.
  std::int64_t now = clock_ ? clock_() : static_cast<std::int64_t>(std::time(nullptr));
  store_.AppendAnalyticsRow(name, now);
}

}  // namespace rf
