// The game session's frames and the profile: the writes a frame makes reach the file together
// when the frame ends; a write made between frames (a test's, a tool's) goes at once.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempDir.h"

namespace {

// What a second connection finds in the file for `key`.
std::optional<std::string> InFile(const std::string& path, const std::string& key) {
  auto store = rf::PrefsStore::Open(path);
  std::optional<rf::PrefEntry> entry = store ? store->Find(key) : std::nullopt;
  if (!entry) return std::nullopt;
  return entry->text;
}

// Writes two keys in one Update and looks at the file between them.
class FrameWriter : public rf::Component {
 public:
  std::string path;
  std::optional<std::string> firstSeenMidFrame = "not looked";

 protected:
  void Update() override {
    rf::Prefs::SetInt("FrameFirst", 1);
    firstSeenMidFrame = InFile(path, "FrameFirst");
    rf::Prefs::SetInt("FrameSecond", 2);
  }
};

TEST(GameSessionTest, AFramesWritesReachTheFileTogetherWhenItEnds) {
  testsupport::TempDir dir;
  app::CommandLine options;
  options.headless = true;
  options.profilePath = dir.File("profile.db");
  options.scene = "Practice";
  app::GameSession session;
  std::string error;
  ASSERT_TRUE(session.Start(options, error)) << error;
  session.StepFrames(1);

  rf::Prefs::SetInt("BetweenFrames", 7);
  EXPECT_EQ(InFile(options.profilePath, "BetweenFrames"), "7") << "outside a frame a write goes at once";

  auto* writer = rf::SceneManager::Persistent().CreateObject("writer")->AddComponent<FrameWriter>();
  writer->path = options.profilePath;
  session.StepFrames(1);
  EXPECT_EQ(writer->firstSeenMidFrame, std::nullopt) << "nothing reaches the file before the frame ends";
  EXPECT_EQ(InFile(options.profilePath, "FrameFirst"), "1");
  EXPECT_EQ(InFile(options.profilePath, "FrameSecond"), "2");
  session.Stop();
}

}  // namespace
