// The SQLite preferences store: typed round trips, durability, bad values and unreadable files.
#include <gtest/gtest.h>

#include <cctype>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <ostream>

#include <bit>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/ProfileAnalytics.h"
#include "tests/support/FileFaults.h"

namespace rf {
namespace {

namespace fs = std::filesystem;
using testsupport::RunSql;

// Reads in binary mode so the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The stream closes on return, so the bytes are written out before a
// store opens the path.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Gives each test its own new folder, so profiles, their logs and files kept aside cannot leak
// from one test into another.
class PrefsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/rf-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "profile.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string path_;
};

// The first store is closed by its scope before the second opens, so the values must come from the
// file. The defaults passed to the reads (7, 7.0f, "x") are not among the stored values, so a lost
// key cannot pass as a good read.
TEST_F(PrefsStoreTest, EveryTypeRoundTripsExactlyThroughANewStore) {
  const int ints[] = {0, 1, -1, 80, INT_MAX, INT_MIN};
  // Edge values for a float kept through a database: negative zero, the smallest subnormal and
  // both ends of the range. 16777217 is 2^24 + 1, which a float cannot hold, so the literal itself
  // is already rounded to 16777216.
  const float floats[] = {0.0f,    -0.0f,        0.1f,    1.0f / 3.0f, 3.14159274f,
                          FLT_MIN, FLT_TRUE_MIN, FLT_MAX, -FLT_MAX,    16777217.0f};
  // The string with a NUL inside is built with its length, 3 + 1 + 6 = 10; without it the
  // constructor would stop after "nul".
  const std::string strings[] = {
      "", "UserGuest", "Nguyễn Văn A", "tab\there\nline", std::string("nul\0inside", 10), "\"quoted\""};
  {
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < std::ssize(ints); ++i) store->SetInt("i" + std::to_string(i), ints[i]);
    for (int i = 0; i < std::ssize(floats); ++i) {
      store->SetFloat("f" + std::to_string(i), floats[i]);
    }
    for (int i = 0; i < std::ssize(strings); ++i) {
      store->SetString("s" + std::to_string(i), strings[i]);
    }
  }
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < std::ssize(ints); ++i) {
    EXPECT_EQ(store->GetInt("i" + std::to_string(i), 7), ints[i]) << i;
  }
  for (int i = 0; i < std::ssize(floats); ++i) {
    float read = store->GetFloat("f" + std::to_string(i), 7.0f);
    // Compares bit patterns because 0.0f == -0.0f is true, which would hide a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(floats[i])) << i << ": " << read;
  }
  for (int i = 0; i < std::ssize(strings); ++i) {
    EXPECT_EQ(store->GetString("s" + std::to_string(i), "x"), strings[i]) << i;
  }
  // A default string_view has a null data pointer, and SQLite binds a null text pointer as NULL.
  // The key must still read back as an empty string and not fall to the default.
  store->SetString("emptyView", std::string_view());
  EXPECT_EQ(store->GetString("emptyView", "x"), "");
  EXPECT_TRUE(store->HasKey("i0"));
  EXPECT_FALSE(store->HasKey("absent"));
  EXPECT_EQ(store->GetInt("absent", 42), 42);
  EXPECT_EQ(store->GetFloat("absent", 0.5f), 0.5f);
  EXPECT_EQ(store->GetString("absent", "dflt"), "dflt");
}

// Keys sort by byte value, so the capital C comes before a. The middle column is the numeric type:
// 0 int, 1 float, 2 string. Floats are dumped in short form, 0.1 and 100, without the extra digits
// of their binary value.
TEST_F(PrefsStoreTest, AllListsKeysSortedWithDumpText) {
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  store->SetString("b", "raw text\twith tab");
  store->SetFloat("a", 0.1f);
  store->SetInt("C", -5);
  store->SetFloat("d", 100.0f);
  store->SetInt("e", 1);
  store->SetString("e", "now a string");  // rewriting with another type replaces the value
  store->SetInt("gone", 3);
  store->DeleteKey("gone");
  std::ostringstream dump;
  for (const PrefEntry& entry : store->All()) {
    dump << entry.key << '|' << static_cast<int>(entry.type) << '|' << entry.text << '\n';
  }
  EXPECT_EQ(dump.str(),
            "C|0|-5\n"
            "a|1|0.1\n"
            "b|2|raw text\twith tab\n"
            "d|1|100\n"
            "e|2|now a string\n");
  ASSERT_TRUE(store->Find("a").has_value());
  EXPECT_EQ(store->Find("a")->text, "0.1");
  EXPECT_FALSE(store->Find("gone").has_value());
}

TEST_F(PrefsStoreTest, FileIsInWalModeAndSeenByASecondConnection) {
  auto game = PrefsStore::Open(path_);
  ASSERT_NE(game, nullptr);
  game->SetInt("COIN", 10);
  // The prefs tool opens the same file while the game runs.
  auto tool = PrefsStore::Open(path_);
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->GetInt("COIN", 0), 10);
  tool->SetInt("COIN", 99);
  // Outside a frame the game sees the other connection's commit on its very next read; the test
  // below shows how a frame changes that.
  EXPECT_EQ(game->GetInt("COIN", 0), 99);

  sqlite3* db = nullptr;
  // WAL mode is recorded in the database file, so a plain connection that sets nothing itself
  // reports it too.
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// A frame's reads come from what the frame first read (one query per key), its own writes
// show at once, and a tool's commit shows from the next frame on.
TEST_F(PrefsStoreTest, FramesReadTheirOwnWritesAndAToolsCommitFromTheNextFrame) {
  // Only the game opens as Owner. A second Owner on the same profile would be refused its writes,
  // while the tool must be able to commit.
  auto game = PrefsStore::Open(path_, PrefsAccess::Owner);
  ASSERT_NE(game, nullptr);
  game->SetInt("COIN", 10);
  auto tool = PrefsStore::Open(path_);
  ASSERT_NE(tool, nullptr);
  {
    PrefsTransaction frame(*game);
    EXPECT_EQ(game->GetInt("COIN", 0), 10);
    // Reads a key that does not exist yet, so the frame remembers its absence. The next frame must
    // forget that as well, or the tool's "Ann" would stay hidden.
    EXPECT_EQ(game->GetString("NAME", "none"), "none");
    // The tool commits while the game's frame is open and has only read so far. SQLite lets one
    // connection write at a time, so a frame that took the write lock at its start would block
    // this.
    tool->SetInt("COIN", 99);
    tool->SetString("NAME", "Ann");
    game->SetInt("GEM", 3);
    EXPECT_EQ(game->GetInt("GEM", 0), 3);
  }
  {
    PrefsTransaction frame(*game);
    EXPECT_EQ(game->GetInt("COIN", 0), 99) << "the tool's commit is seen by the next frame";
    EXPECT_EQ(game->GetString("NAME", "none"), "Ann") << "an absent key read before is read again";
    game->SetInt("COIN", 100);
    EXPECT_EQ(game->GetInt("COIN", 0), 100);
    // Deleting must show within the same frame too: the 3 written in the previous frame may not
    // come back from remembered values, so the read gives its default, -1.
    game->DeleteKey("GEM");
    EXPECT_EQ(game->GetInt("GEM", -1), -1);
  }
  {
    PrefsTransaction frame(*game);
    EXPECT_EQ(game->GetInt("COIN", 0), 100) << "the frame's own write, read from the file";
    EXPECT_FALSE(game->HasKey("GEM"));
  }
  // The frames have ended, so their writes are committed and visible to the other connection, the
  // 100 replacing the tool's own 99.
  EXPECT_EQ(tool->GetInt("COIN", 0), 100);
}

// A write is on disk when SetInt returns: a process killed right after it loses nothing.
TEST_F(PrefsStoreTest, WriteSurvivesProcessKilledRightAfterIt) {
  // The pipe tells the parent when both writes have returned. Killing the child without waiting
  // for that byte could hit it before it had saved anything, and the test would fail by chance.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto store = PrefsStore::Open(path_);
    // _exit leaves at once, without running the test framework's own exit work a second time in
    // the forked copy.
    if (!store) _exit(3);
    store->SetInt("COIN", 1234);
    store->SetString("PlayerName", "Killed");
    char done = 1;
    if (write(ready[1], &done, 1) != 1) _exit(4);
    // Keeps the store open until the signal comes, so no destructor or orderly close can help the
    // data reach the disk.
    for (;;) pause();
  }
  // With the parent's write end closed, a child that exits early ends the pipe: read returns 0 and
  // the assertion fails, where an open end would leave the parent waiting forever.
  close(ready[1]);
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the child is really gone, so its connection and locks are released before the
  // profile is opened again.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("COIN", 0), 1234);
  EXPECT_EQ(store->GetString("PlayerName", ""), "Killed");
}

// One pair of stored type and type asked for, with the exact line the mismatch must log.
struct WrongTypeCase {
  const char* stored;  // "int", "float" or "string"
  const char* read;
  const char* line;  // after "profile <path>: "

  // "StringReadAsInt"
  std::string Name() const {
    // Capitalises the first letter, so "string" and "int" give StringReadAsInt. The cast to
    // unsigned char matters because toupper is undefined for negative char values.
    auto word = [](std::string w) {
      if (!w.empty()) w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
      return w;
    };
    return word(stored) + "ReadAs" + word(read);
  }
};

// googletest finds this by argument type and prints the name in failure messages; otherwise it
// would dump the raw bytes of the struct.
void PrintTo(const WrongTypeCase& c, std::ostream* os) { *os << c.Name(); }

class PrefsStoreWrongTypeTest : public PrefsStoreTest, public testing::WithParamInterface<WrongTypeCase> {};

// Stores COIN as one type, reads it twice as another, then reopens the file to check that neither
// type nor text was changed by the failed reads.
TEST_P(PrefsStoreWrongTypeTest, LogsOnceReadsDefaultAndKeepsTheValue) {
  const WrongTypeCase& c = GetParam();
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  // Copied into a std::string so that == compares the text; comparing the const char pointers
  // would compare addresses.
  std::string stored = c.stored;
  if (stored == "int") store->SetInt("COIN", 12);
  if (stored == "float") store->SetFloat("COIN", 1.5f);
  if (stored == "string") store->SetString("COIN", "abc");
  std::string before = store->Find("COIN")->text;
  {
    // Capturing starts after the value is stored, so the single line expected below can only come
    // from the two reads.
    LogCapture log;
    std::string read = c.read;
    for (int i = 0; i < 2; ++i) {
      if (read == "int") {
        EXPECT_EQ(store->GetInt("COIN", 0), 0);
      } else if (read == "float") {
        EXPECT_EQ(store->GetFloat("COIN", 2.5f), 2.5f);
      } else {
        EXPECT_EQ(store->GetString("COIN", "dflt"), "dflt");
      }
    }
    ASSERT_EQ(log.Lines().size(), 1u) << "one line however often it is read";
    EXPECT_EQ(log.Lines()[0], "profile " + path_ + ": " + c.line);
  }
  store.reset();
  auto reopened = PrefsStore::Open(path_);
  ASSERT_NE(reopened, nullptr);
  ASSERT_TRUE(reopened->Find("COIN").has_value());
  EXPECT_EQ(static_cast<int>(reopened->Find("COIN")->type), stored == "int" ? 0 : stored == "float" ? 1 : 2);
  EXPECT_EQ(reopened->Find("COIN")->text, before);
}

// The default quoted in each line is the one the test passes for that type: 0, 2.5 or "dflt".
// Changing it there means changing it here.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PrefsStoreWrongTypeTest,
    testing::Values(
        WrongTypeCase{"string", "int", "key \"COIN\" holds a string, expected int; reading default 0"},
        WrongTypeCase{"float", "int", "key \"COIN\" holds a float, expected int; reading default 0"},
        WrongTypeCase{"int", "float", "key \"COIN\" holds an int, expected float; reading default 2.5"},
        WrongTypeCase{"int", "string",
                      "key \"COIN\" holds an int, expected string; reading default \"dflt\""}),
    [](const testing::TestParamInfo<WrongTypeCase>& info) { return info.param.Name(); });

// Values written into the file by another program: read as defaults with a line, never a crash.
TEST_F(PrefsStoreTest, HandWrittenMalformedValuesReadAsDefaults) {
  { ASSERT_NE(PrefsStore::Open(path_), nullptr); }
  // The columns are key, type and value. 4294967296 is 2^32, which cut down to 32 bits would read
  // as 0, so getting -1 proves the range is checked. A whole number under the float type is valid
  // and reads as 3.0.
  RunSql(path_,
         "INSERT INTO prefs VALUES('textInt', 0, 'abc');"
         "INSERT INTO prefs VALUES('hugeInt', 0, 4294967296);"
         "INSERT INTO prefs VALUES('nullFloat', 1, NULL);"
         "INSERT INTO prefs VALUES('wholeFloat', 1, 3);"
         "INSERT INTO prefs VALUES('odd', 9, 'x');"
         "INSERT INTO prefs VALUES('ok', 0, 5);");
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  LogCapture log;
  EXPECT_EQ(store->GetInt("textInt", -1), -1);
  EXPECT_EQ(store->GetInt("hugeInt", -1), -1);
  EXPECT_EQ(store->GetFloat("nullFloat", 0.25f), 0.25f);
  EXPECT_EQ(store->GetFloat("wholeFloat", 0.25f), 3.0f);
  EXPECT_EQ(store->GetInt("odd", -1), -1);
  EXPECT_EQ(store->GetInt("ok", -1), 5);
  EXPECT_TRUE(log.Contains("key \"textInt\" holds a malformed int value; reading default -1"));
  EXPECT_TRUE(log.Contains("key \"hugeInt\" holds a malformed int value"));
  EXPECT_TRUE(log.Contains("key \"nullFloat\" holds a malformed float value"));
  EXPECT_TRUE(log.Contains("key \"odd\" holds a value of unknown type 9, expected int"));
  // One line each for textInt, hugeInt, nullFloat and odd; wholeFloat and ok are read without
  // complaint.
  EXPECT_EQ(log.Lines().size(), 4u);

  std::vector<std::string> keys;
  for (const PrefEntry& entry : store->All()) keys.push_back(entry.key);
  // Rows with a known type stay in the list even when their value is malformed; only the unknown
  // type 9 is dropped, with its own line.
  EXPECT_EQ(keys, (std::vector<std::string>{"hugeInt", "nullFloat", "ok", "textInt", "wholeFloat"}));
  EXPECT_TRUE(log.Contains("key \"odd\" has the unknown type 9; left out"));
}

// One kind of file the store cannot use, with the words its log line must contain.
struct UnreadableCase {
  const char* name;
  // Writes the unreadable file at the given path.
  void (*make)(const std::string& path);
  const char* reason;  // part of the log line
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

void MakeText(const std::string& path) { WriteBytes(path, "COIN=100\nGEM=5\n"); }

// A real profile of several pages (filled in one transaction to keep the test quick).
void MakeLargeProfile(const std::string& path) {
  { ASSERT_NE(PrefsStore::Open(path), nullptr); }
  // Each value is padded to 40 characters, so 400 rows hold 16,000 bytes of values alone, more
  // than the 12,288 that MakeDamagedProfile requires.
  RunSql(path,
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
         "INSERT INTO prefs SELECT 'key' || i, 2, printf('%040d', i) FROM n;");
}

// Leaves the first page whole, so the file still opens as a SQLite database with a proper schema
// and the damage lies only in the pages behind it.
void MakeDamagedProfile(const std::string& path) {
  MakeLargeProfile(path);
  std::string bytes = ReadBytes(path);
  // Also keeps the writes below, which reach byte 8255, inside the string.
  ASSERT_GT(bytes.size(), 3u * 4096);
  // Scribble over the header of the second and third pages.
  for (std::size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = static_cast<char>(0xA5);
  for (std::size_t i = 8192; i < 8192 + 64; ++i) bytes[i] = static_cast<char>(0x5A);
  WriteBytes(path, bytes);
}

// A valid database with a table of the right name but without the key and type columns the store
// works with.
void MakeWrongColumns(const std::string& path) {
  RunSql(path, "CREATE TABLE prefs(name TEXT, value); INSERT INTO prefs VALUES('COIN', 100);");
}

// A valid database that belongs to something else. It must be moved aside whole, not have a prefs
// table added to it.
void MakeForeignDatabase(const std::string& path) {
  RunSql(path,
         "CREATE TABLE photos(id INTEGER PRIMARY KEY, data BLOB);"
         "INSERT INTO photos(data) VALUES(x'00ff');");
}

void MakeTruncatedProfile(const std::string& path) {
  MakeLargeProfile(path);
  std::string bytes = ReadBytes(path);
  // Database files are a whole number of pages long, so half the size plus 100 bytes ends in the
  // middle of a page, while the header still describes the full file.
  WriteBytes(path, bytes.substr(0, bytes.size() / 2 + 100));
}

class PrefsStoreUnreadableTest : public PrefsStoreTest, public testing::WithParamInterface<UnreadableCase> {};

// Opening must rename the bad file to the next free number, start an empty profile at the old path
// and log exactly one line. The new profile must then work and survive a reopen.
TEST_P(PrefsStoreUnreadableTest, IsKeptAsideUntouchedAndAFreshProfileStarts) {
  const UnreadableCase& c = GetParam();
  c.make(path_);
  // Taken before Open, which moves the file away from this path.
  const std::string original = ReadBytes(path_);
  // A file kept aside earlier is never overwritten: this one goes to the next free number.
  WriteBytes(path_ + ".unreadable-1", "older");
  const std::string aside = path_ + ".unreadable-2";

  // Starts after the file is made, because some of the makers open a store themselves and only
  // this Open is to be counted.
  LogCapture log;
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->All().empty());
  EXPECT_EQ(store->GetInt("COIN", 0), 0);
  store->SetInt("COIN", 7);

  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string& line = log.Lines()[0];
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_NE(line.find("profile " + path_ + ": "), std::string::npos) << line;
  EXPECT_NE(line.find("kept it as " + aside), std::string::npos) << line;
  EXPECT_NE(line.find(c.reason), std::string::npos) << line;

  EXPECT_EQ(ReadBytes(path_ + ".unreadable-1"), "older");
  ASSERT_TRUE(fs::exists(aside));
  // Compared with == inside EXPECT_TRUE so that a mismatch does not print whole binary files.
  EXPECT_TRUE(ReadBytes(aside) == original) << "the unreadable file must stay byte-identical";

  store.reset();
  auto reopened = PrefsStore::Open(path_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("COIN", 0), 7);
  // The reopened profile is a good one, so nothing more may be set aside.
  EXPECT_FALSE(fs::exists(path_ + ".unreadable-3"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsStoreUnreadableTest,
    testing::Values(UnreadableCase{"Text", MakeText, "not a database"},
                    UnreadableCase{"Damaged", MakeDamagedProfile, "damaged"},
                    UnreadableCase{"Truncated", MakeTruncatedProfile, "malformed"},
                    UnreadableCase{"WrongColumns", MakeWrongColumns, "columns (name,value)"},
                    UnreadableCase{"Foreign", MakeForeignDatabase, "no \"prefs\" table"}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST_F(PrefsStoreTest, UnreadableFileTakesItsJournalFilesAlong) {
  // A broken file with a write-ahead log beside it: the log belongs to it and must not be
  // replayed into the fresh profile.
  MakeText(path_);
  WriteBytes(path_ + "-wal", "log bytes");
  LogCapture log;
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  // The suffix goes after the new name because SQLite looks for a log at the database name plus
  // "-wal". Named this way, the pair still belongs together.
  EXPECT_EQ(ReadBytes(path_ + ".unreadable-1-wal"), "log bytes");
  EXPECT_EQ(ReadBytes(path_ + ".unreadable-1"), "COIN=100\nGEM=5\n");
  EXPECT_TRUE(store->All().empty());
}

// SQLite treats a file of zero bytes as a new, empty database, so it is filled in place: no log
// line and no copy kept aside.
TEST_F(PrefsStoreTest, EmptyFileBecomesAProfile) {
  WriteBytes(path_, "");
  LogCapture log;
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  store->SetInt("COIN", 1);
  EXPECT_EQ(store->GetInt("COIN", 0), 1);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(fs::exists(path_ + ".unreadable-1"));
}

// Neither a nor b exists yet, and SQLite itself creates only the file, so Open has to make both
// folders.
TEST_F(PrefsStoreTest, CreatesMissingFolders) {
  std::string nested = (dir_ / "a" / "b" / "profile.db").string();
  auto store = PrefsStore::Open(nested);
  ASSERT_NE(store, nullptr);
  store->SetInt("COIN", 3);
  EXPECT_EQ(store->Path(), nested);
  EXPECT_TRUE(fs::exists(nested));
}

// Unlike an unreadable file, a folder is not renamed to make room for a fresh profile: Open
// returns null and leaves it where it is, so callers must check the result.
TEST_F(PrefsStoreTest, AFolderIsNotOpenedNorMoved) {
  fs::create_directory(path_);
  LogCapture log;
  EXPECT_EQ(PrefsStore::Open(path_), nullptr);
  EXPECT_TRUE(log.Contains("profile " + path_ + ": is a folder"));
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_FALSE(fs::exists(path_ + ".unreadable-1"));
}

TEST_F(PrefsStoreTest, AnalyticsRowsGoToTheProfileAndLast) {
  {
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    std::int64_t now = 1700000000;
    // The clock returns the current value and then adds one, so the two events get 1700000000 and
    // 1700000001. It captures now by reference, and now and the store are declared first so that
    // both outlive the channel.
    ProfileAnalytics channel(*store, [&now] { return now++; });
    Analytics::AddChannel(&channel);
    Analytics::Send("UnlockCharacter_C3");
    Analytics::Send("CompleteTutorial_Start");
    Analytics::RemoveChannel(&channel);
    // Sent after the channel is removed, so it must not add a third row.
    Analytics::Send("NotKept");
    EXPECT_TRUE(store->All().empty()) << "analytics rows are not keys";
  }
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  std::vector<AnalyticsRow> rows = store->AnalyticsRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "UnlockCharacter_C3");
  EXPECT_EQ(rows[0].unixTime, 1700000000);
  EXPECT_EQ(rows[1].name, "CompleteTutorial_Start");
  EXPECT_EQ(rows[1].unixTime, 1700000001);
  // Ids rise in the order of sending, which keeps events apart even if their times are equal.
  EXPECT_LT(rows[0].id, rows[1].id);
}

TEST_F(PrefsStoreTest, DestroyedAnalyticsChannelLeavesTheList) {
  auto store = PrefsStore::OpenInMemory();
  // Compared against a starting count and not zero, since channels are shared by the whole
  // process.
  int before = Analytics::ChannelCount();
  {
    ProfileAnalytics channel(*store);
    Analytics::AddChannel(&channel);
    // The channel is deliberately not removed by hand; its destructor has to take it off the list
    // when this scope ends.
    EXPECT_EQ(Analytics::ChannelCount(), before + 1);
  }
  EXPECT_EQ(Analytics::ChannelCount(), before);
  Analytics::Send("AfterDestruction");  // must not reach a dead channel
  EXPECT_TRUE(store->AnalyticsRows().empty());
}

TEST(PrefsCurrentTest, ServesAnInMemoryStoreUntilOneIsSet) {
  // The current store is global to the process, so it is remembered here and put back at the end
  // for the tests that run afterwards.
  PrefsStore* previous = &Prefs::Current();
  Prefs::SetCurrent(nullptr);
  EXPECT_EQ(Prefs::Current().Path(), "");
  Prefs::SetInt("fallbackKey", 4);
  EXPECT_EQ(Prefs::GetInt("fallbackKey", 0), 4);
  // Removes the key again so that the fallback store keeps nothing from this test.
  Prefs::DeleteKey("fallbackKey");

  auto store = PrefsStore::OpenInMemory();
  Prefs::SetCurrent(store.get());
  EXPECT_EQ(&Prefs::Current(), store.get());
  Prefs::SetString("PlayerName", "Set");
  Prefs::Save();
  EXPECT_EQ(store->GetString("PlayerName", ""), "Set");
  EXPECT_FALSE(Prefs::HasKey("fallbackKey"));
  // Has to come before store is destroyed at the end of the test, because SetCurrent was given a
  // plain pointer that does not keep it alive.
  Prefs::SetCurrent(previous);
}

}  // namespace
}  // namespace rf
