/*
 * Checks the layers that turn tab-separated text into rows: splitting into lines and fields,
 * trimming, whole-table parsing and number parsing. Splitting keeps the raw pieces, spaces
 * included; trimming happens later, in field access and table parsing. Number parsers return an
 * empty optional on failure, so a bad field differs from a real 0.
 */
#include "engine/content/TextTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rf {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(TextTableTest, SplitKeepsEveryPieceTheLastOneIncluded) {
  EXPECT_EQ(TextTable::SplitLines(""), (Pieces{""}));
  EXPECT_EQ(TextTable::SplitLines("a"), (Pieces{"a"}));
  // N separators always give N + 1 pieces, so a closing newline yields a final empty line.
  EXPECT_EQ(TextTable::SplitLines("a\nb\n"), (Pieces{"a", "b", ""}));
  EXPECT_EQ(TextTable::SplitLines("\n\na"), (Pieces{"", "", "a"}));
  EXPECT_EQ(TextTable::SplitFields("0\t 60 \t\t1,5"), (Pieces{"0", " 60 ", "", "1,5"}));
}

TEST(TextTableTest, TrimAndFieldAccess) {
  EXPECT_EQ(TextTable::Trim("  C5 \r"), "C5");
  EXPECT_EQ(TextTable::Trim(" \t "), "");
  EXPECT_EQ(TextTable::Trim("a b"), "a b");
  Pieces fields = TextTable::SplitFields("C1\t x \t#\r");
  EXPECT_EQ(TextTable::Field(fields, 1), "x");
  EXPECT_EQ(TextTable::Field(fields, 2), "#");  // a CRLF file reads like an LF one
  EXPECT_EQ(TextTable::Field(fields, 7), "");
}

TEST(TextTableTest, ParseTableNumbersLinesAndCanSkipBlankOnes) {
  std::string text = "a\t b\n\n c \nlast";
  auto all = TextTable::Parse(text, false);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1].lineNumber, 2);
  EXPECT_EQ(all[1].fields, (std::vector<std::string>{""}));
  auto rows = TextTable::Parse(text, true);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(rows[1].lineNumber, 3);
  EXPECT_EQ(rows[1].At(0), "c");
  EXPECT_EQ(rows[1].At(5), "");
  EXPECT_EQ(rows[2].lineNumber, 4);
}

TEST(TextTableTest, IntegerAndFloatParsingReportsFailure) {
  struct Case {
    const char* text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
  };
  // The whole text must be a number, apart from outer spaces, so "12abc" fails instead of giving
  // 12. Range depends on the type: 99999999999 is too big for an int but fits a float, while 1e99
  // fits neither.
  const Case cases[] = {
      {"42", 42, 42.0f},
      {" -7 ", -7, -7.0f},
      {"+3", 3, 3.0f},
      {"1.5", std::nullopt, 1.5f},
      {"3e2", std::nullopt, 300.0f},
      {"", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt},
      {"1,5", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"0x1A", std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, 99999999999.0f},
      {"#", std::nullopt, std::nullopt},
      {"- 1", std::nullopt, std::nullopt},
      {"1e99", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextTable::ParseInt(c.text), c.asInt);
    EXPECT_EQ(TextTable::ParseFloat(c.text), c.asFloat);
  }
}

TEST(TextTableTest, DecimalCommaSpeeds) {
  struct Case {
    const char* text;
    std::optional<float> speed;
  };
  // Only the text up to a second comma counts, so "1,25,7" gives 1.25. One side of the comma may
  // be empty, but not both.
  const Case cases[] = {
      {"1,5", 1.5f},
      {"2", 2.0f},
      {"1,25,7", 1.25f},
      {"0,85", 0.85f},
      {" 1,1 ", 1.1f},
      {"1,", 1.0f},
      {",5", 0.5f},
      {"1.5", std::nullopt},  // "1.5.00"
      {"-1,5", std::nullopt},
      {"+1", std::nullopt},
      {"1,5e2", std::nullopt},
      {"", 0.0f},  // ".00"
      {",", std::nullopt},
      {"1 000,5", std::nullopt},
      {"x", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextTable::ParseDecimalComma(c.text), c.speed);
  }
}

}  // namespace
}  // namespace rf
