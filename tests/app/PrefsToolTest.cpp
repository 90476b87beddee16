// `ragfight prefs dump|get|set`: output format, exit status and refusal of bad input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/PrefsTool.h"
#include "app/ProfilePath.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Runs the prefs tool in process, with string streams for its output, on a profile in a fresh
// temporary folder. Run adds the profile option, empties both streams and returns the exit status,
// so out_ and err_ describe the latest run alone. Tests write with one run and read back with
// another, or open the store directly to see what the game would read. The last test needs no
// profile: it changes the environment and checks the default path that follows from it.
class PrefsToolTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rf-prefstool-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
    // pointer to a literal.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // The path is only named here. No file exists until a set creates it, which the absent-key
    // test relies on.
    path_ = (dir_ / "profile.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool on the test profile; returns the exit status.
  int Run(std::vector<std::string> args) {
    // args is a copy, so the caller's list can be run again without a second --profile in it.
    args.push_back("--profile");
    args.push_back(path_);
    out_.str("");
    err_.str("");
    rf::LogCapture log;  // the store's own lines stay off the console
    return RunPrefsTool(args, out_, err_);
  }

  fs::path dir_;
  std::string path_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(PrefsToolTest, SetThenGetAndDumpEveryType) {
  EXPECT_EQ(Run({"set", "PlayerName", "string", "Kim Lee"}), 0);
  // The lowest 32-bit int; its leading dash must not make the tool take it for an option.
  EXPECT_EQ(Run({"set", "COIN", "int", "-2147483648"}), 0);
  EXPECT_EQ(Run({"set", "TimeHigh", "float", "61.1"}), 0);
  EXPECT_EQ(Run({"set", "Tabbed", "string", "a\tb"}), 0);
  EXPECT_EQ(Run({"set", "Lines", "string", "one\ntwo\\three"}), 0);
  EXPECT_EQ(err_.str(), "");

  EXPECT_EQ(Run({"get", "COIN"}), 0);
  EXPECT_EQ(out_.str(), "-2147483648\n");
  EXPECT_EQ(Run({"get", "TimeHigh"}), 0);
  EXPECT_EQ(out_.str(), "61.1\n");
  // The lines come sorted by key, not in the order of the sets: COIN was set second and leads.
  EXPECT_EQ(Run({"dump"}), 0);
  // One key a line, always three fields: tabs, line feeds and backslashes in values are escaped.
  EXPECT_EQ(out_.str(),
            "COIN\tint\t-2147483648\n"
            "Lines\tstring\tone\\ntwo\\\\three\n"
            "PlayerName\tstring\tKim Lee\n"
            "Tabbed\tstring\ta\\tb\n"
            "TimeHigh\tfloat\t61.1\n");
  EXPECT_EQ(Run({"get", "Tabbed"}), 0);
  EXPECT_EQ(out_.str(), "a\tb\n");  // get prints the value as stored

  // What the tool wrote is what the game reads.
  auto store = rf::PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  // Exact comparison is meant: the stored text 61.1 has to read back as the same float as the
  // literal.
  EXPECT_EQ(store->GetFloat("TimeHigh", 0), 61.1f);
  EXPECT_EQ(store->GetString("PlayerName", ""), "Kim Lee");
}

TEST_F(PrefsToolTest, GetOfAnAbsentKeyPrintsNothingAndFails) {
  EXPECT_EQ(Run({"get", "COIN"}), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_FALSE(fs::exists(path_)) << "reading creates no profile";
  // A dump of a profile that does not exist is an empty success, while get of a missing key has
  // status 1.
  EXPECT_EQ(Run({"dump"}), 0);
  EXPECT_EQ(out_.str(), "");
  // Creates the file, so the next get misses a key in an existing profile, not the profile itself.
  EXPECT_EQ(Run({"set", "GEM", "int", "3"}), 0);
  EXPECT_EQ(Run({"get", "COIN"}), 1);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(PrefsToolTest, BadInputIsRefusedWithOneLineAndChangesNothing) {
  ASSERT_EQ(Run({"set", "COIN", "int", "5"}), 0);
  // Among the numbers, 2147483648 is one past the largest int and 1e39 is beyond the range of a
  // float. The words of 100000 characters test how much of an argument the message quotes.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"frob"},
      {"get"},
      {"dump", "extra"},
      {"set", "COIN", "int"},
      {"set", "COIN", "int", "abc"},
      {"set", "COIN", "int", "12abc"},
      {"set", "COIN", "int", "2147483648"},
      {"set", "COIN", "int", ""},
      {"set", "COIN", "int", "1.5"},
      {"set", "COIN", "float", "x"},
      {"set", "COIN", "float", "1e39"},
      {"set", "COIN", "float", "nan"},
      {"set", "COIN", "float", "inf"},
      {"set", "COIN", "bool", "1"},
      {"set", "", "int", "1"},
      {"set", std::string(100000, 'K'), "bool", "1"},
      {std::string(100000, 'x')},
  };
  for (const auto& args : bad) {
    std::string shown;
    for (const std::string& word : args) shown += "[" + word + "]";
    SCOPED_TRACE(shown);
    EXPECT_NE(Run(args), 0);
    // Copied now, because the second Run below empties err_.
    std::string message = err_.str();
    ASSERT_FALSE(message.empty());
    // The first line feed must be the last character. The check for an empty message comes first,
    // since size() - 1 would wrap round to npos and match a failed find.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
    EXPECT_LT(message.size(), 300u) << "quotes a short prefix of a long argument";
    EXPECT_EQ(Run(args), 2) << "every usage error has status 2";
    EXPECT_EQ(out_.str(), "");
  }
  EXPECT_EQ(Run({"get", "COIN"}), 0);
  EXPECT_EQ(out_.str(), "5\n");
  EXPECT_EQ(Run({"dump"}), 0);
  EXPECT_EQ(out_.str(), "COIN\tint\t5\n");
}

TEST_F(PrefsToolTest, ProfileOptionMayComeFirstAndAMissingPathIsAnError) {
  std::ostringstream out, err;
  rf::LogCapture log;
  EXPECT_EQ(RunPrefsTool({"prefs", "--profile", path_, "set", "GEM", "int", "8"}, out, err), 0);
  EXPECT_EQ(RunPrefsTool({"--profile", path_, "get", "GEM"}, out, err), 0);
  // out is not emptied between these calls, so this also shows that set prints nothing.
  EXPECT_EQ(out.str(), "8\n");
  EXPECT_NE(RunPrefsTool({"get", "GEM", "--profile"}, out, err), 0);
  EXPECT_NE(err.str().find("--profile"), std::string::npos);
}

TEST_F(PrefsToolTest, AnUnopenableProfileIsAnError) {
  fs::create_directory(path_);  // a folder where the profile should be
  EXPECT_NE(Run({"set", "GEM", "int", "1"}), 0);
  EXPECT_NE(err_.str().find(path_), std::string::npos);
  EXPECT_TRUE(fs::is_directory(path_));
}

TEST(ProfilePathTest, FollowsXdgDataHomeThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied before setenv, which may invalidate the pointers getenv returned. Afterwards the
  // pointers serve only to tell an unset variable from an empty one.
  std::string savedXdg = oldXdg ? oldXdg : "";
  std::string savedHome = oldHome ? oldHome : "";

  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(DefaultProfilePath(), "/data/xdg/ragfight/profile.db");
  // A relative XDG_DATA_HOME counts as unset, so the path falls back to HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(DefaultProfilePath(), "/home/player/.local/share/ragfight/profile.db");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DefaultProfilePath(), "/home/player/.local/share/ragfight/profile.db");

  if (oldXdg) {
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  if (oldHome) {
    setenv("HOME", savedHome.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

}  // namespace
}  // namespace app
