/*
 * Picks SQLite as the implementation behind the abstract store, and supplies a fallback lookup and
 * empty analytics for stores that override neither.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/prefs/SqlitePrefsStore.h"

namespace rf {

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path, PrefsAccess access) {
  return SqlitePrefsStore::OpenFile(path, access);
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() { return SqlitePrefsStore::OpenMemory(); }

std::optional<PrefEntry> PrefsStore::Find(std::string_view key) {
  for (PrefEntry& entry : All()) {
    // The list is a temporary of this call, so its entry can be moved out.
    if (entry.key == key) return std::move(entry);
  }
  return std::nullopt;
}

bool PrefsStore::AppendAnalyticsRow(std::string_view, std::int64_t) { return false; }

std::vector<AnalyticsRow> PrefsStore::AnalyticsRows() { return {}; }

}  // namespace rf
