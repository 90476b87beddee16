// The remote switches: local defaults, arrived values, version comparison, once per process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/RemoteSettings.h"
#include "game/boot/GameSetup.h"
#include "game/services/QelRemote.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// These tests write a settings file into a temporary folder, create a QelRemote component and read
// the static switches it leaves behind. The switches are process-wide, so ResetProcessState has to
// run, and the file path be set, before a Create that should read the file afresh. Two things fall
// outside that path: the digit reading of versions is also called directly, and the size and depth
// limits are tested on rf::RemoteSettings itself, without a component.
class QelRemoteTest : public testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    ResetProcessState();
    rf::RemoteSettings::SetFile(dir.File("remote_settings.json"));
  }
  void TearDown() override {
    rf::Engine::Reset();
    ResetProcessState();
    // The version test changes the running version for the whole process, so the build's own one
    // is put back for later tests.
    rf::AppInfo::SetVersion(RAGFIGHT_VERSION_TEXT);
  }
  void Create() { rf::SceneManager::Persistent().CreateObject("remote")->AddComponent<QelRemote>(); }
  void Remote(const std::string& json) { testsupport::WriteFile(dir.File("remote_settings.json"), json); }
  testsupport::TempDir dir;
};

TEST_F(QelRemoteTest, WithoutRemoteValuesTheLocalDefaultsStand) {
  Create();
  EXPECT_TRUE(QelRemote::ShowZombie);
  EXPECT_TRUE(QelRemote::ShowRate);
  EXPECT_EQ(QelRemote::TimeResetADS, 120);
  EXPECT_FALSE(QelRemote::UpdateVersion);
}

TEST_F(QelRemoteTest, ArrivedValuesReplaceTheDefaults) {
  struct Case {
    const char* json;
    bool showRate;
    bool showZombie;
    int timeReset;
  };
  // ShowRate depends on whether a file arrived: with {} it turns false, while with no file it
  // stays true as in the test above. The number 99 gives false and 0 gives true. TimeResetADS is
  // filled from the key TimeResetADS_AD.
  for (const Case& c :
       {Case{R"({"ShowRate": 99})", false, true, 120},
        Case{R"({"ShowRate": 0, "ShowZombie": false, "TimeResetADS_AD": 45})", true, false, 45},
        Case{R"({})", false, true, 120}}) {
    ResetProcessState();
    rf::RemoteSettings::SetFile(dir.File("remote_settings.json"));
    Remote(c.json);
    rf::LogCapture log;
    Create();
    EXPECT_EQ(QelRemote::ShowRate, c.showRate) << c.json;
    EXPECT_EQ(QelRemote::ShowZombie, c.showZombie) << c.json;
    EXPECT_EQ(QelRemote::TimeResetADS, c.timeReset) << c.json;
    EXPECT_TRUE(log.Contains("Show Rate")) << c.json;
    rf::Engine::Reset();
  }
}

TEST_F(QelRemoteTest, VersionsCompareAsTheirDigitsRead) {
  EXPECT_EQ(QelRemote::GetNumbleOnStringVS("1.2.3"), 123);
  struct Case {
    const char* running;
    const char* remote;
    bool newer;
  };
  // The dots drop out and the digits read as one number: 1.9 is 19 and 1.10 is 110, so 1.10 counts
  // as newer. A running 1.10 (110) is above a remote 2.0 (20), so no update is flagged. Equal
  // numbers flag none either.
  for (const Case& c : {Case{"1.9", "1.10", true}, Case{"1.10", "2.0", false}, Case{"1.0", "1.0", false},
                        Case{"1.0", "1.1", true}}) {
    ResetProcessState();
    rf::RemoteSettings::SetFile(dir.File("remote_settings.json"));
    rf::AppInfo::SetVersion(c.running);
    Remote(std::string(R"({"UpdateVersion": ")") + c.remote + "\"}");
    Create();
    EXPECT_EQ(QelRemote::UpdateVersion, c.newer) << c.running << " vs " << c.remote;
    // The file carries no text for InfoUpdate, so "New" comes from the code itself.
    if (c.newer) {
      EXPECT_EQ(QelRemote::InfoUpdate, "New");
    }
    rf::Engine::Reset();
  }
}

TEST_F(QelRemoteTest, ASecondCreationInTheSameProcessChangesNothing) {
  Remote(R"({"ShowRate": 99})");
  Create();
  // The first creation must have applied 99, or the last check would prove nothing about the
  // second one.
  ASSERT_FALSE(QelRemote::ShowRate);
  Remote(R"({"ShowRate": 1})");
  Create();
  EXPECT_FALSE(QelRemote::ShowRate);
}

TEST_F(QelRemoteTest, ValuesOfTheWrongTypeAreReportedAndDefaulted) {
  Remote(R"({"TimeResetADS_AD": "soon", "UpdateVersion": "banana"})");
  rf::LogCapture log;
  Create();
  EXPECT_EQ(QelRemote::TimeResetADS, 120);
  EXPECT_FALSE(QelRemote::UpdateVersion);
  EXPECT_TRUE(log.Contains("TimeResetADS_AD"));
  EXPECT_TRUE(log.Contains("banana"));
}

// A huge or deeply nested file keeps the defaults with one line, costing neither the time nor the
// memory of reading it (78 MB of settings once took 2 s and 548 MB at start).
TEST_F(QelRemoteTest, AHugeOrDeepFileKeepsTheDefaultsWithOneLine) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* line;
  };
  const Case cases[] = {
      {"huge",
       [](const std::string& path) {
         // The content says false, so the true read back below can come only from the default
         // passed to GetBool.
         testsupport::WriteFile(path, R"({"ShowZombie": false})");
         // 78 << 20 is 81788928, the size the log line must quote. A failed ASSERT here leaves the
         // lambda, not the test.
         ASSERT_EQ(truncate(path.c_str(), 78 << 20), 0);  // sparse: no disk taken
       },
       "too large (81788928 bytes"},
      {"deep",
       [](const std::string& path) {
         testsupport::WriteFile(
             path, "{\"ShowZombie\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
       },
       "nests values more than 64 deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProcessState();
    rf::RemoteSettings::SetFile(dir.File("remote_settings.json"));
    c.make(dir.File("remote_settings.json"));
    rf::LogCapture log;
    EXPECT_FALSE(rf::RemoteSettings::Fetch());
    EXPECT_TRUE(rf::RemoteSettings::GetBool("ShowZombie", true));
    // The single line covers both calls: after Fetch has refused the file, GetBool must not report
    // it again.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(c.line), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("remote_settings.json"), std::string::npos) << log.Lines()[0];
  }
}

}  // namespace
}  // namespace game
