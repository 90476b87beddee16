#include "engine/prefs/SqlitePrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace rf {
namespace {

namespace fs = std::filesystem;

// Stored type codes: the values of PrefType.
constexpr int kTypeInt = static_cast<int>(PrefType::Int);
constexpr int kTypeFloat = static_cast<int>(PrefType::Float);
constexpr int kTypeString = static_cast<int>(PrefType::String);

// Another process (the prefs tool) may hold the write lock for a moment. While saving fails,
// writes do not wait at all, so a lock held for good costs one wait, not one per write.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kStatementSql[] = {
    "SELECT type, value FROM prefs WHERE key = ?1",
    "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
    "DELETE FROM prefs WHERE key = ?1",
    "SELECT key, type, value FROM prefs ORDER BY key",
    "INSERT INTO analytics(name, time) VALUES(?1, ?2)",
    "SELECT id, name, time FROM analytics ORDER BY id",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "PRAGMA data_version",
};

// Why a write failed, in words a player can read.
std::string WriteFailure(sqlite3* db, int rc) {
  switch (rc & 0xff) {
    case SQLITE_READONLY:
      return "the profile file is read-only";
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "the profile is locked by another program";
    case SQLITE_IOERR:
      return std::string("the disk refused the write (") + sqlite3_errmsg(db) + ")";
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return "the profile file cannot be written";
  }
  return sqlite3_errmsg(db);
}

const char* TypeWithArticle(int type) {
  switch (type) {
    case kTypeInt:
      return "an int";
    case kTypeFloat:
      return "a float";
    case kTypeString:
      return "a string";
  }
  return nullptr;
}

std::string FloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  int size = sqlite3_column_bytes(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
}

// Binds text without copying; the text lives until the statement is reset.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A default-constructed view has no data pointer, which SQLite would bind as NULL.
  const char* data = text.data() ? text.data() : "";
  sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Resets a statement when it goes out of scope, so no read transaction stays open.
struct StatementScope {
  sqlite3_stmt* statement;
  ~StatementScope() {
    if (statement) {
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
    }
  }
};

// Fills type and dump text of `entry` from the (type, value) columns starting at `typeColumn`;
// false for a type code this store does not know.
bool FillEntry(sqlite3_stmt* row, int typeColumn, PrefEntry& entry) {
  int type = sqlite3_column_int(row, typeColumn);
  int storage = sqlite3_column_type(row, typeColumn + 1);
  switch (type) {
    case kTypeInt:
      entry.type = PrefType::Int;
      entry.text = ColumnText(row, typeColumn + 1);
      return true;
    case kTypeFloat:
      entry.type = PrefType::Float;
      entry.text = storage == SQLITE_FLOAT || storage == SQLITE_INTEGER
                       ? FloatText(static_cast<float>(sqlite3_column_double(row, typeColumn + 1)))
                       : ColumnText(row, typeColumn + 1);
      return true;
    case kTypeString:
      entry.type = PrefType::String;
      entry.text = ColumnText(row, typeColumn + 1);
      return true;
  }
  return false;
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The check's report may run over many lines; a log line is one.
std::string OneLine(std::string text) {
  constexpr std::size_t kMaxLength = 160;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      line += "; ";
    } else {
      line += c;
    }
  }
  if (line.size() > kMaxLength) line = line.substr(0, kMaxLength) + "...";
  return line;
}

enum class Verdict { Readable, Unreadable, Failed, Newer };

struct Inspection {
  Verdict verdict = Verdict::Readable;
  std::string reason;
};

Inspection FromError(sqlite3* db, int rc) {
  int primary = rc & 0xff;
  Verdict verdict =
      primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::Unreadable : Verdict::Failed;
  std::string reason = primary == SQLITE_NOTADB ? "the file is not a database" : sqlite3_errmsg(db);
  return {verdict, reason};
}

// Decides, reading only, whether an existing file is a profile we may write to. Nothing here
// writes to the file, so an unreadable one can be kept aside exactly as it was found.
Inspection Inspect(sqlite3* db) {
  {
    // A newer build's file is never judged by this build's layout, so never moved aside.
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
      Inspection result = FromError(db, rc);
      sqlite3_finalize(statement);
      return result;
    }
    rc = sqlite3_step(statement);
    int version = rc == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) return FromError(db, rc);
    if (version > PrefsStore::kSchemaVersion) {
      return {Verdict::Newer, "it was made by a newer version of the game (profile version " +
                                  std::to_string(version) + ", this one writes version " +
                                  std::to_string(PrefsStore::kSchemaVersion) + ")"};
    }
  }
  bool hasPrefs = false;
  bool hasForeignTable = false;
  {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement,
                                nullptr);
    if (rc != SQLITE_OK) {
      Inspection result = FromError(db, rc);
      sqlite3_finalize(statement);
      return result;
    }
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      std::string name = ColumnText(statement, 0);
      if (name == "prefs") {
        hasPrefs = true;
      } else if (name != "analytics" && !name.starts_with("sqlite_")) {
        hasForeignTable = true;
      }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return FromError(db, rc);
  }
  {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
      Inspection result = FromError(db, rc);
      sqlite3_finalize(statement);
      return result;
    }
    rc = sqlite3_step(statement);
    std::string answer = rc == SQLITE_ROW ? ColumnText(statement, 0) : std::string();
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) return FromError(db, rc);
    if (answer != "ok") return {Verdict::Unreadable, "the database is damaged: " + OneLine(answer)};
  }
  if (!hasPrefs) {
    if (hasForeignTable) return {Verdict::Unreadable, "the database holds no \"prefs\" table"};
    return {};
  }
  {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
      Inspection result = FromError(db, rc);
      sqlite3_finalize(statement);
      return result;
    }
    // Columns: cid, name, type, notnull, dflt_value, pk. Columns beyond the three we use (added
    // by a tool, say) are left alone.
    std::string columns;
    bool keyIsPrimary = false;
    bool hasType = false;
    bool hasValue = false;
    int primaryColumns = 0;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      std::string name = ColumnText(statement, 1);
      if (sqlite3_column_int(statement, 5) > 0) ++primaryColumns;
      if (name == "key" && sqlite3_column_int(statement, 5) == 1) keyIsPrimary = true;
      hasType = hasType || name == "type";
      hasValue = hasValue || name == "value";
      columns += columns.empty() ? name : "," + name;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return FromError(db, rc);
    if (!hasType || !hasValue || !keyIsPrimary || primaryColumns != 1) {
      return {Verdict::Unreadable, "the \"prefs\" table has the columns (" + columns +
                                       ") instead of (key,type,value) keyed by key"};
    }
  }
  return {};
}

// The layout version kept in the file; -1 when it cannot be read.
int UserVersion(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int version = -1;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    version = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  return version;
}

// The pages the file holds; 0 for a new, empty one (and -1 when it cannot be read).
int PageCount(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int pages = -1;
  if (sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    pages = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  return pages;
}

// WAL is kept in the file; synchronous is per connection and must be set on every open. A file
// this run will not write gets only the per-connection setting.
bool Configure(sqlite3* db, bool inMemory, bool writable, std::string& error) {
  if (!writable) {
    if (!Exec(db, "PRAGMA synchronous=FULL")) {
      error = sqlite3_errmsg(db);
      return false;
    }
    return true;
  }
  if (!inMemory) {
    // A new file holds nothing a crash could lose: its switch to WAL keeps the rollback journal
    // in memory, so writing the file's first page costs one sync instead of the journal file's
    // four (a crash in that moment leaves an empty file, or one the next start keeps aside).
    if (PageCount(db) == 0 &&
        (!Exec(db, "PRAGMA synchronous=FULL") || !Exec(db, "PRAGMA journal_mode=MEMORY"))) {
      error = sqlite3_errmsg(db);
      return false;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &statement, nullptr) != SQLITE_OK ||
        sqlite3_step(statement) != SQLITE_ROW || ColumnText(statement, 0) != "wal") {
      error = std::string("cannot switch to WAL mode: ") + sqlite3_errmsg(db);
      sqlite3_finalize(statement);
      return false;
    }
    sqlite3_finalize(statement);
  }
  // The layout in one transaction: a fresh file costs one sync, a profile that has it costs none.
  if (!Exec(db, "PRAGMA synchronous=FULL") || !Exec(db, "BEGIN") ||
      !Exec(db,
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
            "type INTEGER NOT NULL, value)") ||
      !Exec(db,
            "CREATE TABLE IF NOT EXISTS analytics(id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "name TEXT NOT NULL, time INTEGER NOT NULL)") ||
      (UserVersion(db) != PrefsStore::kSchemaVersion &&
       !Exec(db, ("PRAGMA user_version=" + std::to_string(PrefsStore::kSchemaVersion)).c_str())) ||
      !Exec(db, "COMMIT")) {
    error = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    return false;
  }
  return true;
}

// A game's claim on its profile: an advisory lock on the file that SQLite's own locks do not see.
// Returns the descriptor holding it (or -1 when it cannot be made); `taken` tells whether another
// process holds it already. The descriptor must stay open while the database is: closing any
// descriptor of the file drops the locks SQLite holds on it.
int ClaimProfile(const std::string& path, bool& taken) {
  taken = false;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) taken = errno == EWOULDBLOCK;
  return fd;
}

bool AnyExists(const std::string& base) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    if (fs::exists(base + suffix, ec) || ec) return true;
  }
  return false;
}

// Renames the unreadable file (with the journal files SQLite keeps beside it, which belong to
// it and would otherwise be replayed into the fresh profile) to the first free
// "<path>.unreadable-<N>". Never removes or overwrites anything.
bool MoveAside(const std::string& path, const std::string& reason) {
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path + ".unreadable-" + std::to_string(n);
    if (!AnyExists(aside)) break;
  }
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    Log::Error("profile " + path + ": not a readable profile (" + reason +
               ") and it cannot be moved aside to " + aside + " (" + ec.message() + "); left it untouched");
    return false;
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
  }
  Log::Error("profile " + path + ": not a readable profile (" + reason + "); kept it as " + aside +
             " and started a fresh profile");
  return true;
}

}  // namespace

static_assert(SQLITE_NULL == 5, "Stored's default storage class");

struct SqlitePrefsStore::Value {
  int type;
  sqlite3_int64 integer = 0;
  double real = 0;
  std::string_view text;
};

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenFile(const std::string& path, PrefsAccess access) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !fs::exists(parent, ec)) {
    fs::create_directories(parent, ec);
    if (ec) {
      Log::Error("profile " + path + ": cannot create its folder " + parent.string() + " (" + ec.message() +
                 ")");
      return nullptr;
    }
  }
  if (fs::is_directory(path, ec)) {
    Log::Error("profile " + path + ": is a folder, not a profile file");
    return nullptr;
  }
  // Two rounds at most: the file as found, then a fresh one after moving it aside.
  for (int round = 0; round < 2; ++round) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      Log::Error("profile " + path + ": cannot open (" + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) +
                 ")");
      sqlite3_close(db);
      return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Closing must not checkpoint a file we may still move aside untouched.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Inspection inspection = Inspect(db);
    if (inspection.verdict == Verdict::Readable || inspection.verdict == Verdict::Newer) {
      // Why this run may not write the file, announced now when the player should know at once.
      std::string readOnly;
      bool announce = false;
      int claimFd = -1;
      if (inspection.verdict == Verdict::Newer) {
        readOnly = "the profile was made by a newer version of the game";
        Log::Error("profile " + path + ": " + inspection.reason +
                   "; reading it, saving nothing, the file stays as it is");
        announce = true;
      } else if (sqlite3_db_readonly(db, "main") == 1) {
        readOnly = "the profile file is read-only";
      }
      if (access == PrefsAccess::Owner) {
        bool taken = false;
        claimFd = ClaimProfile(path, taken);
        if (taken && readOnly.empty()) {
          readOnly = "the profile is open in another copy of the game";
          Log::Error("profile " + path + ": open in another copy of the game; this one saves nothing");
          announce = true;
        }
      }
      if (readOnly.empty()) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
      std::string error;
      if (!Configure(db, false, readOnly.empty(), error)) {
        Log::Error("profile " + path + ": cannot prepare the profile (" + error + ")");
        sqlite3_close(db);
        if (claimFd >= 0) close(claimFd);
        return nullptr;
      }
      auto store = std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(db, path));
      store->claimFd_ = claimFd;
      store->readOnlyReason_ = readOnly;
      if (announce) store->saveProblem_ = readOnly;
      return store;
    }
    sqlite3_close(db);
    if (inspection.verdict == Verdict::Failed || round > 0) {
      Log::Error("profile " + path + ": cannot read (" + inspection.reason + ")");
      return nullptr;
    }
    if (!MoveAside(path, inspection.reason)) return nullptr;
  }
  return nullptr;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenMemory() {
  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      !Configure(db, true, true, error)) {
    // Only an out-of-memory condition gets here.
    Log::Error("profile (in memory): cannot create (" + error + ")");
    sqlite3_close(db);
    return nullptr;
  }
  return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(db, ""));
}

SqlitePrefsStore::SqlitePrefsStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
  transactionDepth_ = 0;
  Flush();  // a last try for writes that failed earlier
  for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
  if (claimFd_ >= 0) close(claimFd_);
}

std::string SqlitePrefsStore::LogName() const {
  return path_.empty() ? "profile (in memory)" : "profile " + path_;
}

sqlite3_stmt* SqlitePrefsStore::Prepared(Statement which) {
  sqlite3_stmt*& statement = statements_[which];
  if (!statement) {
    sqlite3_prepare_v3(db_, kStatementSql[which], -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  }
  return statement;
}

void SqlitePrefsStore::ReportUnreadable(std::string_view key, std::string_view problem,
                                        std::string_view expected, std::string_view defaultText) {
  std::string mark = std::string(key) + "\n" + std::string(expected);
  if (!reported_.insert(mark).second) return;
  Log::Warning(LogName() + ": key \"" + std::string(key) + "\" " + std::string(problem) +
               "; reading default " + std::string(defaultText));
}

std::string SqlitePrefsStore::WrongType(int storedType, std::string_view expected) {
  const char* held = TypeWithArticle(storedType);
  return (held ? std::string("holds ") + held
               : "holds a value of unknown type " + std::to_string(storedType)) +
         ", expected " + std::string(expected);
}

bool SqlitePrefsStore::Lookup(std::string_view key, Stored& stored, std::string_view expected,
                              std::string_view defaultText) {
  if (auto found = pending_.find(key); found != pending_.end()) {
    if (!found->second) return false;
    const PendingValue& value = *found->second;
    stored.type = value.type;
    stored.storage = value.type == kTypeInt     ? SQLITE_INTEGER
                     : value.type == kTypeFloat ? SQLITE_FLOAT
                                                : SQLITE_TEXT;
    stored.integer = value.integer;
    stored.real = value.real;
    stored.text = value.text;
    return true;
  }
  bool keep = transactionDepth_ > 0;
  if (keep && !versionChecked_) {
    // Once a transaction, at its first read: a frame that reads nothing pays nothing.
    versionChecked_ = true;
    long long version = DataVersion();
    // Unknown (-1) or moved: another program may have written; read everything afresh.
    if (version < 0 || version != dataVersion_) readCache_.clear();
    dataVersion_ = version;
  }
  if (keep) {
    if (auto cached = readCache_.find(key); cached != readCache_.end()) {
      if (!cached->second) return false;
      stored = *cached->second;
      return true;
    }
  }
  sqlite3_stmt* statement = Prepared(kGet);
  StatementScope scope{statement};
  if (!statement) {
    ReportUnreadable(key, std::string("cannot be read (") + sqlite3_errmsg(db_) + ")", expected, defaultText);
    return false;
  }
  BindText(statement, 1, key);
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) {
    if (keep) readCache_.insert_or_assign(std::string(key), std::nullopt);
    return false;
  }
  if (rc != SQLITE_ROW) {
    ReportUnreadable(key, std::string("cannot be read (") + sqlite3_errmsg(db_) + ")", expected, defaultText);
    return false;
  }
  stored.type = sqlite3_column_int(statement, 0);
  stored.storage = sqlite3_column_type(statement, 1);
  if (stored.storage == SQLITE_INTEGER) stored.integer = sqlite3_column_int64(statement, 1);
  if (stored.storage == SQLITE_FLOAT) stored.real = sqlite3_column_double(statement, 1);
  if (stored.storage == SQLITE_TEXT) stored.text = ColumnText(statement, 1);
  if (keep) readCache_.insert_or_assign(std::string(key), stored);
  return true;
}

long long SqlitePrefsStore::DataVersion() {
  sqlite3_stmt* statement = Prepared(kDataVersion);
  StatementScope scope{statement};
  return statement && sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
}

void SqlitePrefsStore::BeginTransaction() {
  if (transactionDepth_++ == 0) versionChecked_ = false;
}

int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) {
  std::string defaultText = std::to_string(defaultValue);
  Stored stored;
  if (!Lookup(key, stored, "int", defaultText)) return defaultValue;
  if (stored.type != kTypeInt) {
    ReportUnreadable(key, WrongType(stored.type, "int"), "int", defaultText);
    return defaultValue;
  }
  if (stored.storage != SQLITE_INTEGER || stored.integer < std::numeric_limits<int>::min() ||
      stored.integer > std::numeric_limits<int>::max()) {
    ReportUnreadable(key, "holds a malformed int value", "int", defaultText);
    return defaultValue;
  }
  return static_cast<int>(stored.integer);
}

float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) {
  std::string defaultText = FloatText(defaultValue);
  Stored stored;
  if (!Lookup(key, stored, "float", defaultText)) return defaultValue;
  if (stored.type != kTypeFloat) {
    ReportUnreadable(key, WrongType(stored.type, "float"), "float", defaultText);
    return defaultValue;
  }
  // A value written by hand as a whole number is still a number.
  if (stored.storage == SQLITE_INTEGER) return static_cast<float>(stored.integer);
  if (stored.storage != SQLITE_FLOAT) {
    ReportUnreadable(key, "holds a malformed float value", "float", defaultText);
    return defaultValue;
  }
  return static_cast<float>(stored.real);
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
  std::string defaultText = "\"" + std::string(defaultValue) + "\"";
  Stored stored;
  if (!Lookup(key, stored, "string", defaultText)) return std::string(defaultValue);
  if (stored.type != kTypeString) {
    ReportUnreadable(key, WrongType(stored.type, "string"), "string", defaultText);
    return std::string(defaultValue);
  }
  if (stored.storage != SQLITE_TEXT) {
    ReportUnreadable(key, "holds a malformed string value", "string", defaultText);
    return std::string(defaultValue);
  }
  return stored.text;
}

bool SqlitePrefsStore::HasKey(std::string_view key) {
  if (auto found = pending_.find(key); found != pending_.end()) return found->second.has_value();
  sqlite3_stmt* statement = Prepared(kGet);
  StatementScope scope{statement};
  if (!statement) return false;
  BindText(statement, 1, key);
  return sqlite3_step(statement) == SQLITE_ROW;
}

void SqlitePrefsStore::Put(std::string_view key, const Value& value) {
  if (auto cached = readCache_.find(key); cached != readCache_.end()) readCache_.erase(cached);
  PendingValue pending{value.type, value.integer, value.real, std::string(value.text)};
  auto found = pending_.find(key);
  if (found == pending_.end()) {
    pending_.emplace(std::string(key), std::move(pending));
  } else {
    found->second = std::move(pending);
  }
  // A rewritten key may be read (and reported) afresh.
  std::erase_if(reported_, [&](const std::string& mark) {
    return mark.size() > key.size() && mark.compare(0, key.size(), key) == 0 && mark[key.size()] == '\n';
  });
  if (transactionDepth_ == 0) Flush();
}

bool SqlitePrefsStore::WritePending(const std::string& key, const std::optional<PendingValue>& value) {
  sqlite3_stmt* statement = Prepared(value ? kPut : kDelete);
  StatementScope scope{statement};
  if (!statement) return false;
  BindText(statement, 1, key);
  if (value) {
    sqlite3_bind_int(statement, 2, value->type);
    if (value->type == kTypeInt) sqlite3_bind_int64(statement, 3, value->integer);
    if (value->type == kTypeFloat) sqlite3_bind_double(statement, 3, value->real);
    if (value->type == kTypeString) BindText(statement, 3, value->text);
  }
  return sqlite3_step(statement) == SQLITE_DONE;
}

void SqlitePrefsStore::Flush() {
  if (pending_.empty() && pendingRows_.empty()) return;
  if (!readOnlyReason_.empty()) {
    pendingRows_.clear();  // this run writes nothing to the file
    if (!pending_.empty()) ReportSaveFailure(readOnlyReason_);
    return;
  }
  if (pending_.empty()) {
    // Only analytics rows: each goes on its own, as outside a transaction.
    std::vector<PendingRow> rows = std::move(pendingRows_);
    pendingRows_.clear();
    bool begun = Exec(db_, "BEGIN IMMEDIATE");
    for (const PendingRow& row : rows) InsertAnalyticsRow(row.name, row.unixTime);
    if (begun && !sqlite3_get_autocommit(db_) && !Exec(db_, "COMMIT")) {
      ReportAnalyticsFailure();
      Exec(db_, "ROLLBACK");
    }
    return;
  }
  int rc = SQLITE_ERROR;
  auto step = [&](Statement which) {
    sqlite3_stmt* statement = Prepared(which);
    StatementScope scope{statement};
    rc = statement ? sqlite3_step(statement) : sqlite3_errcode(db_);
    return rc == SQLITE_DONE;
  };
  bool written = step(kBegin);
  for (auto it = pending_.begin(); written && it != pending_.end(); ++it) {
    written = WritePending(it->first, it->second);
    if (!written) rc = sqlite3_errcode(db_);
  }
  // A refused analytics row is logged and dropped; it never holds back the profile's writes.
  for (const PendingRow& row : pendingRows_) {
    if (!written) break;
    InsertAnalyticsRow(row.name, row.unixTime);
    if (sqlite3_get_autocommit(db_)) {  // the failure took the whole transaction with it
      written = false;
      rc = sqlite3_errcode(db_);
    }
  }
  pendingRows_.clear();
  if (written) written = step(kCommit);
  if (!written) {
    std::string reason = WriteFailure(db_, rc == SQLITE_DONE ? sqlite3_errcode(db_) : rc);
    // Nothing of a failed group may stay half-written.
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    ReportSaveFailure(reason);
    return;
  }
  pending_.clear();
  if (!saveProblem_.empty()) {
    Log::Info(LogName() + ": saving again; every change is in the file");
    saveProblem_.clear();
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  }
}

void SqlitePrefsStore::ReportSaveFailure(const std::string& reason) {
  if (saveProblem_.empty()) {
    Log::Error(LogName() + ": cannot save progress (" + reason +
               "); play goes on, and each later change tries again");
    sqlite3_busy_timeout(db_, 0);
  }
  saveProblem_ = reason;
}

void SqlitePrefsStore::EndTransaction() {
  if (transactionDepth_ > 0 && --transactionDepth_ == 0) Flush();
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) { Put(key, Value{kTypeInt, value, 0, {}}); }

void SqlitePrefsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    // SQLite would store NaN as NULL, which no later read could use.
    Log::Error(LogName() + ": not storing NaN under key \"" + std::string(key) + "\"");
    return;
  }
  Put(key, Value{kTypeFloat, 0, static_cast<double>(value), {}});
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
  Put(key, Value{kTypeString, 0, 0, value});
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
  if (auto cached = readCache_.find(key); cached != readCache_.end()) readCache_.erase(cached);
  auto found = pending_.find(key);
  if (found == pending_.end()) {
    pending_.emplace(std::string(key), std::nullopt);
  } else {
    found->second = std::nullopt;
  }
  if (transactionDepth_ == 0) Flush();
}

// Every write is a transaction that is on disk when it returns (WAL with synchronous=FULL), so
// there is nothing left to flush unless earlier writes failed.
void SqlitePrefsStore::Save() {
  if (transactionDepth_ == 0) Flush();
}

std::vector<PrefEntry> SqlitePrefsStore::All() {
  std::vector<PrefEntry> entries;
  sqlite3_stmt* statement = Prepared(kAll);
  StatementScope scope{statement};
  if (!statement) return entries;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    PrefEntry entry;
    entry.key = ColumnText(statement, 0);
    if (FillEntry(statement, 1, entry)) {
      entries.push_back(std::move(entry));
    } else {
      Log::Warning(LogName() + ": key \"" + entry.key + "\" has the unknown type " +
                   std::to_string(sqlite3_column_int(statement, 1)) + "; left out");
    }
  }
  if (rc != SQLITE_DONE) {
    Log::Error(LogName() + ": cannot list the keys (" + sqlite3_errmsg(db_) + ")");
  }
  if (pending_.empty()) return entries;
  // Writes not yet in the file are part of the profile this run sees.
  std::map<std::string, PrefEntry, std::less<>> merged;
  for (PrefEntry& entry : entries) merged.emplace(entry.key, std::move(entry));
  for (const auto& [key, value] : pending_) {
    if (!value) {
      merged.erase(key);
      continue;
    }
    PrefEntry entry{key, static_cast<PrefType>(value->type), value->text};
    if (value->type == kTypeInt) entry.text = std::to_string(value->integer);
    if (value->type == kTypeFloat) entry.text = FloatText(static_cast<float>(value->real));
    merged.insert_or_assign(key, std::move(entry));
  }
  entries.clear();
  for (auto& [key, entry] : merged) entries.push_back(std::move(entry));
  return entries;
}

std::optional<PrefEntry> SqlitePrefsStore::Find(std::string_view key) {
  if (pending_.contains(key)) {
    for (PrefEntry& entry : All()) {
      if (entry.key == key) return std::move(entry);
    }
    return std::nullopt;
  }
  sqlite3_stmt* statement = Prepared(kGet);
  StatementScope scope{statement};
  if (!statement) return std::nullopt;
  BindText(statement, 1, key);
  PrefEntry entry;
  entry.key = std::string(key);
  if (sqlite3_step(statement) != SQLITE_ROW || !FillEntry(statement, 0, entry)) {
    return std::nullopt;
  }
  return entry;
}

bool SqlitePrefsStore::AppendAnalyticsRow(std::string_view name, std::int64_t unixTime) {
  if (!readOnlyReason_.empty()) return false;  // this run writes nothing to the file
  if (transactionDepth_ > 0) {
    pendingRows_.push_back({std::string(name), unixTime});
    return true;
  }
  return InsertAnalyticsRow(name, unixTime);
}

bool SqlitePrefsStore::InsertAnalyticsRow(std::string_view name, std::int64_t unixTime) {
  sqlite3_stmt* statement = Prepared(kAppendRow);
  StatementScope scope{statement};
  if (statement) {
    BindText(statement, 1, name);
    sqlite3_bind_int64(statement, 2, unixTime);
    if (sqlite3_step(statement) == SQLITE_DONE) return true;
  }
  ReportAnalyticsFailure();
  return false;
}

void SqlitePrefsStore::ReportAnalyticsFailure() {
  // One line per session: a broken analytics table must not flood the log.
  if (analyticsReported_) return;
  analyticsReported_ = true;
  Log::Error(LogName() + ": cannot append to the \"analytics\" table (" + sqlite3_errmsg(db_) +
             "); analytics events are not kept");
}

std::vector<AnalyticsRow> SqlitePrefsStore::AnalyticsRows() {
  std::vector<AnalyticsRow> rows;
  sqlite3_stmt* statement = Prepared(kRows);
  StatementScope scope{statement};
  if (!statement) return rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    rows.push_back(
        {sqlite3_column_int64(statement, 0), ColumnText(statement, 1), sqlite3_column_int64(statement, 2)});
  }
  // Rows of the open transaction follow, numbered on as the table will number them.
  std::int64_t id = rows.empty() ? 0 : rows.back().id;
  for (const PendingRow& row : pendingRows_) rows.push_back({++id, row.name, row.unixTime});
  return rows;
}

}  // namespace rf
