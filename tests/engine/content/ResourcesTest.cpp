#include "engine/content/Resources.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/engine/content/TempResourceRoot.h"

namespace rf {
namespace {

TEST(ResourcesTest, PathsThatWouldLeaveTheRootAreRefusedAndLogged) {
  test::TempResourceRoot root;
  // A file just outside the root that an unsafe path could reach.
  root.Write("Inside/Secret.txt", "inside");
  std::filesystem::path outside = root.Folder().parent_path() / "ragfight-outside.txt";
  { std::ofstream(outside) << "outside"; }

  const char* refused[] = {
      "../ragfight-outside",
      "Inside/../../ragfight-outside",
      "..",
      "/etc/passwd",
      "Inside\\Secret",
      "Inside//Secret",
      "Inside/Secret/",
      "",
      "./Inside/Secret",
      "Inside/./Secret",
  };
  for (const char* path : refused) {
    SCOPED_TRACE(path);
    LogCapture capture;
    EXPECT_EQ(Resources::FullPath(path, "txt"), "");
    EXPECT_FALSE(Resources::LoadText(path).has_value());
    EXPECT_FALSE(Resources::Exists(path, "txt"));
    // One line per call, naming the path, and never a "not found" that would hide the cause.
    EXPECT_EQ(capture.Count("refused"), 3);
    EXPECT_EQ(capture.Count("not found"), 0);
  }
  {
    LogCapture capture;
    EXPECT_FALSE(Resources::LoadFile("Inside/Secret", "../txt").has_value());
    EXPECT_EQ(capture.Count("refused"), 1);
  }
  std::filesystem::remove(outside);
  // The safe spelling of the same file still loads.
  EXPECT_EQ(Resources::LoadText("Inside/Secret").value_or(""), "inside");
}

TEST(ResourcesTest, MissingResourceLogsOneLineAndLoadsNothing) {
  test::TempResourceRoot root;
  root.Write("CharacterConfig/C1.txt", "x");
  LogCapture capture;
  EXPECT_FALSE(Resources::LoadAssetText("CharacterConfig/C1").has_value());  // .txt exists, .json not
  EXPECT_FALSE(Resources::LoadText("characterconfig/C1").has_value());       // case-sensitive
  EXPECT_FALSE(Resources::LoadText("CharacterConfig").has_value());          // a folder is no file
  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_EQ(capture.Lines()[0],
            "resource \"CharacterConfig/C1.json\" not found in " + root.Folder().string());
  EXPECT_EQ(capture.Lines()[1], "resource \"characterconfig/C1.txt\" not found in " + root.Folder().string());
  // Exists is a question, not a failure: it logs nothing.
  capture.Clear();
  EXPECT_FALSE(Resources::Exists("Nope/Nothing", "txt"));
  EXPECT_TRUE(Resources::Exists("CharacterConfig/C1", "txt"));
  EXPECT_TRUE(capture.Lines().empty());
}

TEST(ResourcesTest, LoadsBytesExactlyAndByExtension) {
  test::TempResourceRoot root;
  root.Write("A/b.txt", std::string("line1\r\nline2\n\0tail", 19));
  root.Write("A/b.json", "{}");
  EXPECT_EQ(Resources::LoadText("A/b").value(), std::string("line1\r\nline2\n\0tail", 19));
  EXPECT_EQ(Resources::LoadAssetText("A/b").value(), "{}");
  EXPECT_EQ(Resources::LoadFile("A/b", "json").value(), "{}");
  root.Write("Empty.txt", "");
  EXPECT_EQ(Resources::LoadText("Empty").value_or("missing"), "");
  EXPECT_EQ(Resources::FullPath("A/b", "txt"), root.Folder().string() + "/A/b.txt");
}

TEST(ResourcesTest, ShippedRootIsFoundWithoutConfiguration) {
  // The test binary lives in a build folder without resources beside it, so the root comes from
  // the environment or the source tree; either way the shipped hero table is there.
  EXPECT_TRUE(Resources::Exists("CharacterConfig/UnlockConfig", "txt")) << Resources::Root();
}

}  // namespace
}  // namespace rf
