// What opening a profile asks of the disk, counted by a file system layer under SQLite: a new
// file has its first page synced once and goes to WAL without a rollback journal file; every
// write is synced in the log; an existing profile is opened without a sync.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempDir.h"

namespace rf {
namespace {

// The default file system with every file's syncs counted, by what its name adds to the
// profile's ("" for the profile itself, "-wal", "-journal").
struct Watch {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
  std::string profile;
  std::map<const sqlite3_io_methods*, sqlite3_io_methods> patched;  // a real table -> its copy
  std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> original;
  std::map<const sqlite3_file*, std::string> names;
  std::map<std::string, int> syncs;
  std::set<std::string> opened;
};
Watch watch;

int CountedSync(sqlite3_file* file, int flags) {
  ++watch.syncs[watch.names[file]];
  return watch.original[file->pMethods]->xSync(file, flags);
}

int WatchedOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  int rc = watch.real->xOpen(watch.real, name, file, flags, outFlags);
  if (rc != SQLITE_OK || !file->pMethods || !name) return rc;
  std::string path(name);
  std::string suffix = path.rfind(watch.profile, 0) == 0 ? path.substr(watch.profile.size()) : path;
  watch.opened.insert(suffix);
  watch.names[file] = suffix;
  const sqlite3_io_methods* methods = file->pMethods;
  auto [copy, added] = watch.patched.try_emplace(methods, *methods);
  if (added) {
    copy->second.xSync = CountedSync;
    watch.original[&copy->second] = methods;
  }
  file->pMethods = &copy->second;
  return rc;
}

class PrefsStoreSyncTest : public testing::Test {
 protected:
  void SetUp() override {
    watch.real = sqlite3_vfs_find(nullptr);
    watch.vfs = *watch.real;
    watch.vfs.zName = "counted";
    watch.vfs.xOpen = WatchedOpen;
    watch.profile = path_;
    ASSERT_EQ(sqlite3_vfs_register(&watch.vfs, 1), SQLITE_OK);
  }
  void TearDown() override {
    sqlite3_vfs_unregister(&watch.vfs);
    sqlite3_vfs_register(watch.real, 1);
  }
  void Forget() {
    watch.syncs.clear();
    watch.opened.clear();
  }

  testsupport::TempDir dir_;
  std::string path_ = dir_.File("profile.db");
};

TEST_F(PrefsStoreSyncTest, ANewProfileSyncsItsFirstPageOnceAndWritesNoRollbackJournal) {
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  // The first page, marked for WAL, is on disk before anything can be written to the log.
  EXPECT_EQ(watch.syncs[""], 1);
  EXPECT_EQ(watch.opened.count("-journal"), 0u);
  EXPECT_EQ(watch.opened.count("-wal"), 1u);
  EXPECT_GE(watch.syncs["-wal"], 1);  // the layout

  Forget();
  store->SetInt("COIN", 7);
  EXPECT_EQ(watch.syncs["-wal"], 1);
  EXPECT_EQ(watch.syncs[""], 0);

  store.reset();
  Forget();
  auto again = PrefsStore::Open(path_);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetInt("COIN", 0), 7);
  EXPECT_EQ(watch.syncs[""], 0);
  EXPECT_EQ(watch.syncs["-wal"], 0);
  EXPECT_EQ(watch.opened.count("-journal"), 0u);
}

}  // namespace
}  // namespace rf
