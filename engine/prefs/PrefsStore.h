#pragma once
// The key-value preferences store that holds the player's profile: string keys mapped to 32-bit
// integers, 32-bit floats or strings, kept in one SQLite file. Every write is durable when the
// call returns. Reads name their default; a stored value of another type reads as the default
// (with one log line naming the file and key) and is left untouched in the file.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

enum class PrefType { Int, Float, String };

struct PrefEntry {
  std::string key;
  PrefType type;
  std::string text;  // the value as `prefs dump` prints it
};

// One row of the profile's local analytics table.
struct AnalyticsRow {
  std::int64_t id = 0;        // increasing in the order the rows were appended
  std::string name;           // the event name
  std::int64_t unixTime = 0;  // seconds since 1970-01-01 UTC
};

class PrefsStore {
 public:
  // Opens or creates the profile at `path` (and its missing parent folders). A file that is not a
  // readable profile is moved aside to "<path>.unreadable-<N>" (renamed, never overwritten),
  // logged with its new name, and a fresh profile is created. Returns nullptr (logged) only when
  // the file cannot be opened at all (no permission, a folder, locked by another process).
  static std::unique_ptr<PrefsStore> Open(const std::string& path);
  // A store that lives in memory only (tests, tools).
  static std::unique_ptr<PrefsStore> OpenInMemory();

  virtual ~PrefsStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
  virtual bool HasKey(std::string_view key) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Makes pending writes durable. Writes are already durable, so this is cheap.
  virtual void Save() = 0;
  // Every stored key, sorted by key.
  virtual std::vector<PrefEntry> All() = 0;
  // The file the store lives in ("" in memory).
  virtual const std::string& Path() const = 0;

  // One stored key as `prefs dump` shows it; nullopt when absent.
  virtual std::optional<PrefEntry> Find(std::string_view key);
  // Appends a row to the profile's "analytics" table (durable like every write); false when the
  // store keeps no analytics or the row could not be written (logged).
  virtual bool AppendAnalyticsRow(std::string_view name, std::int64_t unixTime);
  // Every analytics row, oldest first.
  virtual std::vector<AnalyticsRow> AnalyticsRows();
};

// The process's profile. Game code reads and writes through these; when no store was set, an
// in-memory store serves, so code and tests never meet a null store.
class Prefs {
 public:
  static PrefsStore& Current();
  // Not owned; pass nullptr to go back to the in-memory store.
  static void SetCurrent(PrefsStore* store);

  static int GetInt(std::string_view key, int defaultValue) { return Current().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
  }
  static std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
  }
  static bool HasKey(std::string_view key) { return Current().HasKey(key); }
  static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
  static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
  static void Save() { Current().Save(); }
};

}  // namespace rf
