// The profile store under faults: how it opens (WAL, full sync, its layout version), files it
// must not write (read-only, newer, claimed by another game), writes that fail (full disk, a
// held lock) and transactions cut short by a killed process.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TempDir.h"

namespace rf {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::RunSql;

// The connection SQLite opened last in this process: the store's own, right after Open.
sqlite3* lastConnection = nullptr;
int RememberConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
  lastConnection = db;
  return SQLITE_OK;
}

std::string PragmaText(sqlite3* db, const char* pragma) {
  sqlite3_stmt* statement = nullptr;
  std::string text;
  if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  return text;
}

// What the file itself holds for `key`, read past any store.
int IntInFile(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  int value = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    std::string sql = "SELECT value FROM prefs WHERE key = '" + key + "'";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      value = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

class PrefsStoreFaultTest : public testing::Test {
 protected:
  testsupport::TempDir dir_;
  std::string path_ = dir_.File("profile.db");
};

// A process killed after a write can only find it on disk when every commit was synced: WAL
// with synchronous=FULL on the store's own connection, not just in the file's header.
TEST_F(PrefsStoreFaultTest, OpensInWalWithFullSyncAndRecordsItsLayoutVersion) {
  ASSERT_EQ(sqlite3_auto_extension(reinterpret_cast<void (*)()>(RememberConnection)), SQLITE_OK);
  lastConnection = nullptr;
  auto store = PrefsStore::Open(path_);
  sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(RememberConnection));
  ASSERT_NE(store, nullptr);
  ASSERT_NE(lastConnection, nullptr);
  EXPECT_EQ(PragmaText(lastConnection, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(PragmaText(lastConnection, "PRAGMA synchronous"), "2");  // FULL
  EXPECT_EQ(PragmaText(lastConnection, "PRAGMA user_version"), std::to_string(PrefsStore::kSchemaVersion));
}

struct WriteFaultCase {
  const char* name;
  // Makes the fault for as long as the returned holder lives.
  std::function<std::shared_ptr<void>(const std::string& path)> make;
  const char* reason;  // part of the one line and of SaveProblem()
};

void PrintTo(const WriteFaultCase& c, std::ostream* out) { *out << c.name; }

class PrefsStoreWriteFaultTest : public PrefsStoreFaultTest,
                                 public testing::WithParamInterface<WriteFaultCase> {};

TEST_P(PrefsStoreWriteFaultTest, FailedWritesAreKeptReadBackToldOnceAndSavedLater) {
  const WriteFaultCase& c = GetParam();
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  store->SetInt("COIN", 5);
  LogCapture log;
  {
    std::shared_ptr<void> fault = c.make(path_);
    for (int i = 1; i <= 20; ++i) store->SetInt("COIN", 5 + i);
    store->SetString("PlayerName", "Kept");
    // This run still sees what it wrote; the file still holds the last saved value.
    EXPECT_EQ(store->GetInt("COIN", 0), 25);
    EXPECT_EQ(store->GetString("PlayerName", ""), "Kept");
    EXPECT_EQ(store->Find("COIN")->text, "25");
    EXPECT_EQ(store->UnsavedWrites(), 2u);
    EXPECT_NE(store->SaveProblem().find(c.reason), std::string::npos) << store->SaveProblem();
    EXPECT_EQ(IntInFile(path_, "COIN"), 5);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("cannot save progress (" + std::string(c.reason)), std::string::npos)
        << log.Lines()[0];
  }
  // The next write after the fault carries everything with it.
  store->SetInt("GEM", 1);
  EXPECT_EQ(store->UnsavedWrites(), 0u);
  EXPECT_EQ(store->SaveProblem(), "");
  store.reset();
  auto reopened = PrefsStore::Open(path_);
  EXPECT_EQ(reopened->GetInt("COIN", 0), 25);
  EXPECT_EQ(reopened->GetString("PlayerName", ""), "Kept");
  EXPECT_EQ(reopened->GetInt("GEM", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrefsStoreWriteFaultTest,
    testing::Values(WriteFaultCase{"FullDisk",
                                   [](const std::string& path) {
                                     return std::make_shared<testsupport::FullDisk>(path + "-wal");
                                   },
                                   "the disk refused the write"},
                    WriteFaultCase{"LockedByAnotherProgram",
                                   [](const std::string& path) {
                                     auto lock = std::make_shared<testsupport::HeldWriteLock>(path);
                                     EXPECT_TRUE(lock->Held());
                                     return lock;
                                   },
                                   "the profile is locked by another program"}),
    [](const testing::TestParamInfo<WriteFaultCase>& info) { return info.param.name; });

TEST_F(PrefsStoreFaultTest, AReadOnlyFileIsReadNeverWrittenAndStaysByteIdentical) {
  { PrefsStore::Open(path_)->SetInt("COIN", 40); }
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  const std::string before = ReadFile(path_);
  {
    testsupport::HeldToFilePermissions asAUser;
    LogCapture log;
    auto store = PrefsStore::Open(path_, PrefsAccess::Owner);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("COIN", 0), 40);
    EXPECT_EQ(store->SaveProblem(), "");  // nothing is told before something fails to save
    for (int i = 0; i < 10; ++i) store->SetInt("COIN", 41 + i);
    EXPECT_EQ(store->GetInt("COIN", 0), 50);
    EXPECT_EQ(store->SaveProblem(), "the profile file is read-only");
    EXPECT_FALSE(store->AppendAnalyticsRow("Start", 1));
    EXPECT_EQ(log.Count("cannot save progress (the profile file is read-only)"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  EXPECT_TRUE(ReadFile(path_) == before);
  EXPECT_EQ(IntInFile(path_, "COIN"), 40);
}

TEST_F(PrefsStoreFaultTest, ASecondGameOnTheProfileIsToldAtOnceAndSavesNothing) {
  auto first = PrefsStore::Open(path_, PrefsAccess::Owner);
  ASSERT_NE(first, nullptr);
  first->SetInt("COIN", 7);
  LogCapture log;
  auto second = PrefsStore::Open(path_, PrefsAccess::Owner);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("open in another copy of the game"), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(second->SaveProblem(), "the profile is open in another copy of the game");
  EXPECT_EQ(second->GetInt("COIN", 0), 7);
  second->SetInt("COIN", 1000);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(IntInFile(path_, "COIN"), 7);
  // The first game goes on saving, and a tool may still look in.
  first->SetInt("COIN", 8);
  EXPECT_EQ(PrefsStore::Open(path_)->GetInt("COIN", 0), 8);
  second.reset();
  first.reset();
  EXPECT_EQ(PrefsStore::Open(path_, PrefsAccess::Owner)->SaveProblem(), "");
}

TEST_F(PrefsStoreFaultTest, AProfileFromANewerVersionIsReadButNeverWritten) {
  { PrefsStore::Open(path_)->SetInt("COIN", 70); }
  RunSql(path_, "PRAGMA user_version = 9; CREATE TABLE quests(id INTEGER PRIMARY KEY);");
  const std::string before = ReadFile(path_);
  {
    LogCapture log;
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("newer version of the game (profile version 9"), std::string::npos)
        << log.Lines()[0];
    EXPECT_EQ(store->GetInt("COIN", 0), 70);
    store->SetInt("COIN", 71);
    EXPECT_EQ(store->GetInt("COIN", 0), 71);
    EXPECT_EQ(store->SaveProblem(), "the profile was made by a newer version of the game");
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  EXPECT_TRUE(ReadFile(path_) == before);
  EXPECT_FALSE(fs::exists(path_ + ".unreadable-1"));
}

TEST_F(PrefsStoreFaultTest, ColumnsAndTablesItDoesNotUseAreLeftAlone) {
  RunSql(path_,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, note TEXT);"
         "INSERT INTO prefs VALUES('COIN', 0, 300, 'set by hand');"
         "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('mine');");
  LogCapture log;
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
  EXPECT_EQ(store->GetInt("COIN", 0), 300);
  store->SetInt("GEM", 4);
  store.reset();
  EXPECT_FALSE(fs::exists(path_ + ".unreadable-1"));
  EXPECT_EQ(IntInFile(path_, "GEM"), 4);
  EXPECT_EQ(IntInFile(path_, "COIN"), 300);
}

// A process killed inside a transaction leaves none of its writes; one that ends it has all of
// them on disk.
TEST_F(PrefsStoreFaultTest, ATransactionReachesTheFileWholeOrNotAtAll) {
  { PrefsStore::Open(path_)->SetInt("COIN", 100); }
  for (bool finish : {false, true}) {
    SCOPED_TRACE(finish ? "ended" : "killed inside");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = PrefsStore::Open(path_);
      if (!store) _exit(3);
      store->BeginTransaction();
      store->SetInt("COIN", 40);
      store->SetInt("CoinSpend", 60);
      store->AppendAnalyticsRow("BuyHero", 1700000000);
      if (store->GetInt("COIN", 0) != 40) _exit(4);  // read back inside the transaction
      if (store->AnalyticsRows().size() != 1) _exit(5);
      if (finish) store->EndTransaction();
      _exit(0);  // no destructor: as a killed process
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(IntInFile(path_, "COIN"), finish ? 40 : 100);
    EXPECT_EQ(IntInFile(path_, "CoinSpend"), finish ? 60 : -1);
    EXPECT_EQ(PrefsStore::Open(path_)->AnalyticsRows().size(), finish ? 1u : 0u);
  }
}

// Analytics rows ride in the transaction of the writes beside them, but a table that refuses
// them must not cost the player those writes.
TEST_F(PrefsStoreFaultTest, ARefusedAnalyticsRowNeverHoldsBackTheWritesBesideIt) {
  { PrefsStore::Open(path_)->SetInt("COIN", 100); }
  RunSql(path_,
         "DROP TABLE analytics; CREATE TABLE analytics(id INTEGER PRIMARY KEY AUTOINCREMENT, "
         "name TEXT NOT NULL, time INTEGER NOT NULL CHECK(time < 0))");
  LogCapture log;
  {
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    store->BeginTransaction();
    store->AppendAnalyticsRow("BuyHero", 1700000000);
    store->SetInt("COIN", 40);
    store->AppendAnalyticsRow("BuyStat", 1700000001);
    store->EndTransaction();
    EXPECT_EQ(store->UnsavedWrites(), 0u);
    EXPECT_EQ(store->SaveProblem(), "");
    EXPECT_EQ(IntInFile(path_, "COIN"), 40);
  }
  EXPECT_EQ(log.Count("cannot append to the \"analytics\" table"), 1) << "one line for both rows";
  EXPECT_EQ(log.Lines().size(), 1u);
}

// Opening a profile that already has this build's layout writes nothing: no sync, no WAL frame.
TEST_F(PrefsStoreFaultTest, OpeningAProfileWithTheLayoutWritesNothing) {
  { PrefsStore::Open(path_)->SetInt("COIN", 100); }
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  std::error_code error;
  EXPECT_EQ(fs::file_size(path_ + "-wal", error), 0u) << error.message();
  EXPECT_EQ(store->GetInt("COIN", 0), 100);
}

}  // namespace
}  // namespace rf
