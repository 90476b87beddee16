#pragma once
// The key-value preferences store that holds the player's profile: string keys mapped to 32-bit
// integers, 32-bit floats or strings, kept in one SQLite file. Every write is durable when the
// call returns (or, inside a transaction, when the transaction ends). Reads name their default; a
// stored value of another type reads as the default (with one log line naming the file and key)
// and is left untouched in the file.
//
// A write that cannot reach the file (read-only file, full disk, a lock held by another program)
// is kept in memory, so this run still reads it back, and goes out with the next write that
// succeeds. The first failure logs one line; SaveProblem() says why until a write succeeds.
#include <cstddef>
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

// Who opens a profile: a game claims it for as long as it runs, so a second copy of the game on
// the same file is told (one line) and saves nothing; tools share it.
enum class PrefsAccess { Shared, Owner };

class PrefsStore {
 public:
  // The layout this build writes, kept in the file; a file made by a newer build is read but
  // never written.
  static constexpr int kSchemaVersion = 1;

  // Opens or creates the profile at `path` (and its missing parent folders). A file that is not a
  // readable profile is moved aside to "<path>.unreadable-<N>" (renamed, never overwritten),
  // logged with its new name, and a fresh profile is created. Columns and tables this build does
  // not use are left alone. Returns nullptr (logged) only when the file cannot be opened at all
  // (no permission, a folder).
  static std::unique_ptr<PrefsStore> Open(const std::string& path, PrefsAccess access = PrefsAccess::Shared);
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
  // Makes pending writes durable. Writes are already durable, so this is cheap; when earlier
  // writes failed, it tries them again.
  virtual void Save() = 0;
  // Groups the writes of one action (a purchase, a battle's payout): none reaches the file until
  // the outermost EndTransaction, which writes them all in one durable transaction, or none of
  // them. Reads inside see the writes already made. Use PrefsTransaction rather than these.
  virtual void BeginTransaction() {}
  virtual void EndTransaction() {}
  // "" while every write reaches the file; otherwise why the last one did not, in words a player
  // can read ("the profile file is read-only").
  virtual std::string SaveProblem() const { return {}; }
  // Writes of this run that are not in the file yet (0 when everything is saved).
  virtual std::size_t UnsavedWrites() const { return 0; }
  // Every stored key, sorted by key.
  virtual std::vector<PrefEntry> All() = 0;
  // The file the store lives in ("" in memory).
  virtual const std::string& Path() const = 0;

  // One stored key as `prefs dump` shows it; nullopt when absent.
  virtual std::optional<PrefEntry> Find(std::string_view key);
  // Appends a row to the profile's "analytics" table (durable like every write; inside a
  // transaction it goes with the transaction's writes, and AnalyticsRows lists it meanwhile);
  // false when the store keeps no analytics or the row could not be written (logged).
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

// The writes made while one lives go to the current profile together, durable when it goes.
class PrefsTransaction {
 public:
  PrefsTransaction() : PrefsTransaction(Prefs::Current()) {}
  explicit PrefsTransaction(PrefsStore& store) : store_(store) { store_.BeginTransaction(); }
  ~PrefsTransaction() { store_.EndTransaction(); }
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

 private:
  PrefsStore& store_;
};

}  // namespace rf
