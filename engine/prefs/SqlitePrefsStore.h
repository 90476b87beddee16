#pragma once
// The preferences store on SQLite: one table prefs(key TEXT PRIMARY KEY, type INTEGER, value)
// plus the local analytics table, in one file per profile, its layout version in user_version.
// The file is kept in WAL mode with synchronous=FULL, so a write (one transaction) is on disk
// when it returns.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rf {

class SqlitePrefsStore final : public PrefsStore {
 public:
  // See PrefsStore::Open. nullptr (logged) when the file cannot be opened at all.
  static std::unique_ptr<SqlitePrefsStore> OpenFile(const std::string& path,
                                                    PrefsAccess access = PrefsAccess::Shared);
  static std::unique_ptr<SqlitePrefsStore> OpenMemory();

  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue) override;
  float GetFloat(std::string_view key, float defaultValue) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) override;
  bool HasKey(std::string_view key) override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void Save() override;
  void BeginTransaction() override;
  void EndTransaction() override;
  std::string SaveProblem() const override { return saveProblem_; }
  std::size_t UnsavedWrites() const override { return pending_.size(); }
  std::vector<PrefEntry> All() override;
  const std::string& Path() const override { return path_; }
  std::optional<PrefEntry> Find(std::string_view key) override;
  bool AppendAnalyticsRow(std::string_view name, std::int64_t unixTime) override;
  std::vector<AnalyticsRow> AnalyticsRows() override;

 private:
  enum Statement {
    kGet,
    kPut,
    kDelete,
    kAll,
    kAppendRow,
    kRows,
    kBegin,
    kCommit,
    kDataVersion,
    kStatementCount
  };
  // A value as the file holds it.
  struct Stored {
    int type = 0;
    int storage = 5;  // SQLite's storage class of the value (SQLITE_NULL)
    long long integer = 0;
    double real = 0;
    std::string text;
  };
  struct Value;
  // A write not yet in the file: a value, or nullopt for a deleted key.
  struct PendingValue {
    int type = 0;
    long long integer = 0;
    double real = 0;
    std::string text;
  };

  SqlitePrefsStore(sqlite3* db, std::string path);
  sqlite3_stmt* Prepared(Statement which);
  // Looks `key` up; false when absent or unreadable (the latter logged with `expected`).
  bool Lookup(std::string_view key, Stored& stored, std::string_view expected, std::string_view defaultText);
  // Logs that `key` cannot be read as `expected`, once per key and expected type until the key
  // is written again.
  void ReportUnreadable(std::string_view key, std::string_view problem, std::string_view expected,
                        std::string_view defaultText);
  void Put(std::string_view key, const Value& value);
  // Writes every pending write (and queued analytics row) in one transaction; on failure keeps
  // the writes and reports.
  void Flush();
  // Inserts one analytics row; logs once per session when the table refuses it.
  bool InsertAnalyticsRow(std::string_view name, std::int64_t unixTime);
  void ReportAnalyticsFailure();
  bool WritePending(const std::string& key, const std::optional<PendingValue>& value);
  // One line when saving starts to fail; quiet while it goes on failing.
  void ReportSaveFailure(const std::string& reason);
  static std::string WrongType(int storedType, std::string_view expected);
  std::string LogName() const;

  sqlite3* db_ = nullptr;
  std::string path_;
  std::array<sqlite3_stmt*, kStatementCount> statements_{};
  std::set<std::string> reported_;  // "<key>\n<expected>" already logged as unreadable
  bool analyticsReported_ = false;
  std::map<std::string, std::optional<PendingValue>, std::less<>> pending_;
  // Analytics rows appended inside a transaction: written with its writes, in this order.
  struct PendingRow {
    std::string name;
    std::int64_t unixTime = 0;
  };
  std::vector<PendingRow> pendingRows_;
  int transactionDepth_ = 0;
  // What the file held for each key read inside the running transaction (a frame), nullopt for
  // an absent key: a frame's many reads of the same keys cost one query each. Only another
  // program's commit can change the file under them, and the next transaction's first read sees
  // it (PRAGMA data_version) and forgets them all; a write of this store forgets its key.
  std::map<std::string, std::optional<Stored>, std::less<>> readCache_;
  long long dataVersion_ = -1;
  bool versionChecked_ = false;  // in the running transaction
  long long DataVersion();
  std::string saveProblem_;
  // Set at open when this run must never write the file (newer layout, another copy, read-only).
  std::string readOnlyReason_;
  int claimFd_ = -1;  // holds the claim of a game on its profile; closed after the database
};

}  // namespace rf
