/*
 * Checks how JSON assets are parsed and then read through typed getters that take a fallback.
 * Parsing or loading gives an asset whose root node is absent when the text was refused, so reads
 * on it still work and return their fallbacks. Problems show up as log lines, which the tests
 * collect with a LogCapture that must exist before the call being checked. Absent values stay
 * silent, while a value of the wrong kind logs one line, so the exact line counts tell the two
 * apart.
 */
#include "engine/content/AssetReader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/content/TempResourceRoot.h"

namespace rf {
namespace {

TEST(AssetReaderTest, TypedAccessWithFallbacks) {
  Asset asset = Asset::Parse(R"({
    "star": 2.5, "count": 3, "whole": 4.0, "name": "C5", "bMale": true, "flag": 1,
    "list": [10, 20], "nested": {"inner": {"x": -1.25}}
  })",
                             "Test/Sample.json");
  ASSERT_TRUE(asset.Ok());
  AssetNode root = asset.Root();
  LogCapture capture;
  EXPECT_FLOAT_EQ(root.GetFloat("star", 0), 2.5f);
  EXPECT_FLOAT_EQ(root.GetFloat("count", 0), 3.0f);
  EXPECT_EQ(root.GetInt("count", 0), 3);
  // A number written as 4.0 still reads as an integer because it has no fractional part; the next
  // test shows 2.5 being turned down.
  EXPECT_EQ(root.GetInt("whole", 0), 4);
  EXPECT_EQ(root.GetString("name", ""), "C5");
  EXPECT_TRUE(root.GetBool("bMale", false));
  EXPECT_TRUE(root.GetBool("flag", false));
  ASSERT_TRUE(root.Child("list").IsArray());
  EXPECT_EQ(root.Child("list").Size(), 2u);
  EXPECT_EQ(root.Child("list").At(1).AsInt(0), 20);
  // An index past the end gives an absent node, just like a missing key, so lookups can be chained
  // without checking each step.
  EXPECT_FALSE(root.Child("list").At(2).Present());
  EXPECT_FLOAT_EQ(root.Child("nested").Child("inner").GetFloat("x", 0), -1.25f);
  // Keys come back in sorted order, not in the order of the JSON text, where "star" is first.
  EXPECT_EQ(root.Keys(),
            (std::vector<std::string>{"bMale", "count", "flag", "list", "name", "nested", "star", "whole"}));
  // Absent keys give the fallback silently: optional fields are the normal case.
  EXPECT_EQ(root.GetInt("absent", 9), 9);
  EXPECT_EQ(root.GetString("absent", "dflt"), "dflt");
  EXPECT_FALSE(root.Child("name").Child("deeper").Present());
  EXPECT_TRUE(capture.Lines().empty());
}

TEST(AssetReaderTest, WrongKindLogsFileAndKeyAndGivesFallback) {
  Asset asset = Asset::Parse(R"({"star": "high", "count": 2.5, "bMale": 2, "name": 7,
                                 "list": [{"gold": "x"}]})",
                             "CharacterConfig/C9.json");
  AssetNode root = asset.Root();
  LogCapture capture;
  EXPECT_FLOAT_EQ(root.GetFloat("star", 1.5f), 1.5f);
  EXPECT_EQ(root.GetInt("count", -1), -1);
  // As a flag the number 1 is accepted above, but 2 is a wrong kind and gives the fallback.
  EXPECT_FALSE(root.GetBool("bMale", false));
  EXPECT_EQ(root.GetString("name", "none"), "none");
  EXPECT_EQ(root.Child("list").At(0).GetInt("gold", 5), 5);
  ASSERT_EQ(capture.Lines().size(), 5u);
  // The logged key is the full path from the root, with array indexes, and the quotes in the
  // search text pin it down: "list[0].gold" must appear whole, not just "gold".
  for (const char* key : {"\"star\"", "\"count\"", "\"bMale\"", "\"name\"", "\"list[0].gold\""}) {
    EXPECT_EQ(capture.Count(key), 1) << key;
  }
  EXPECT_EQ(capture.Count("asset \"CharacterConfig/C9.json\""), 5);
}

TEST(AssetReaderTest, MalformedAssetNamesFileAndLineThenReadsAsEmpty) {
  test::TempResourceRoot root;
  root.Write("Config/Broken.json", "{\n  \"a\": 1,\n  \"b\": ,\n  \"c\": 3\n}\n");
  LogCapture capture;
  Asset asset = Asset::Load("Config/Broken");
  EXPECT_FALSE(asset.Ok());
  EXPECT_FALSE(asset.Root().Present());
  EXPECT_EQ(asset.Root().GetInt("a", 42), 42);
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_NE(capture.Lines()[0].find("asset \"Config/Broken.json\" is malformed at line 3"), std::string::npos)
      << capture.Lines()[0];
}

TEST(AssetReaderTest, MissingAssetLogsOnceAndTruncatedOneToo) {
  test::TempResourceRoot root;
  root.Write("Config/Cut.json", "{\"a\": [1, 2,");
  LogCapture capture;
  EXPECT_FALSE(Asset::Load("Config/Nothing").Ok());
  // Counted before the second load, so this line can only come from the missing file.
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Count("\"Config/Nothing.json\" not found"), 1);
  EXPECT_FALSE(Asset::Load("Config/Cut").Ok());
  EXPECT_EQ(capture.Count("asset \"Config/Cut.json\" is malformed at line 1"), 1);
  // Comments are allowed in authored assets.
  EXPECT_EQ(Asset::Parse("{ // note\n \"a\": 1 }", "x.json").Root().GetInt("a", 0), 1);
}

// Puts all openers before all closers, so '[' and ']' with depth 3 give "[[[]]]", and `depth` is
// the true nesting.
std::string Nested(char open, char close, int depth) {
  return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
}

// A value nested 100,000 deep used to overflow the stack when the wrong-kind line printed it.
TEST(AssetReaderTest, TooDeepOrTooLargeIsRefusedWithOneLine) {
  struct Case {
    std::string text;
    const char* expectedLine;  // nullptr: parses
  };
  std::string objects;
  for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
  objects += "1" + std::string(100000, '}');
  // The third case sits exactly on the limit: kMaxDepth - 1 arrays plus the object around them
  // make kMaxDepth levels, which still parses. In the last case the string alone fills kMaxBytes,
  // so the text around it pushes the total over.
  const Case cases[] = {
      {"{\"HP\": " + Nested('[', ']', 100000) + "}", "nests values more than 64 deep"},
      {objects, "nests values more than 64 deep"},
      {"{\"HP\": " + Nested('[', ']', Asset::kMaxDepth - 1) + "}", nullptr},
      {"{\"HP\": \"" + std::string(Asset::kMaxBytes, 'x') + "\"}", "is too large"},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    Asset asset = Asset::Parse(c.text, "CharacterConfig/C1.json");
    EXPECT_EQ(asset.Ok(), c.expectedLine == nullptr) << c.text.substr(0, 20);
    EXPECT_EQ(asset.Root().GetInt("HP", 7), 7);
    // One line is expected either way, but from different places. A refused text logs in Parse,
    // and GetInt then reads an absent root silently; the text that parses logs only in GetInt,
    // because HP is an array.
    ASSERT_EQ(capture.Lines().size(), 1u) << c.text.substr(0, 20);
    const std::string& line = capture.Lines()[0];
    EXPECT_NE(line.find("CharacterConfig/C1.json"), std::string::npos) << line;
    if (c.expectedLine) {
      EXPECT_NE(line.find(c.expectedLine), std::string::npos) << line;
    }
    EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
  }
}

TEST(AssetReaderTest, WrongKindQuotesOnlyAShortPrefix) {
  std::string longText(100000, 'z');
  std::string manyElements;
  for (int i = 0; i < 5000; ++i) manyElements += "1,";
  Asset asset = Asset::Parse("{\"name\": 1, \"hp\": \"" + longText + "\", \"list\": [" + manyElements + "1]}",
                             "x.json");
  LogCapture capture;
  EXPECT_EQ(asset.Root().GetInt("hp", 3), 3);
  EXPECT_EQ(asset.Root().GetInt("list", 3), 3);
  ASSERT_EQ(capture.Lines().size(), 2u);
  // Both values are far longer than this bound, so a line stays short only if the quoted value is
  // cut, for a string as well as for an array of 5001 elements.
  for (const std::string& line : capture.Lines()) EXPECT_LT(line.size(), 160u) << line.substr(0, 200);
  EXPECT_TRUE(capture.Contains("zzz...")) << capture.Lines()[0];
}

}  // namespace
}  // namespace rf
