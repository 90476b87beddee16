#pragma once
// Text tables: lines split at LF, fields split at TAB, fields trimmed of blanks. The pieces are
// views into the text they were split from: keep the text alive while using them.
//
// Splitting keeps every piece, the last one included: "a\nb\n" is three lines, the last one
// empty. Content formats that forbid empty lines rely on this to notice a trailing line feed.
// Parsers report failure with an empty optional; nothing here throws.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class TextTable {
 public:
  // Every piece between separators, empty ones and the last one included ("" gives one piece).
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  static std::vector<std::string_view> SplitLines(std::string_view text) { return Split(text, '\n'); }
  static std::vector<std::string_view> SplitFields(std::string_view line) { return Split(line, '\t'); }

  // Without leading and trailing blanks (space, tab, CR, LF, vertical tab, form feed). CR is a
  // blank so that a table saved with CRLF line ends reads the same as one with LF.
  static std::string_view Trim(std::string_view text);

  // Field `index` of `fields`, trimmed; "" when the line has fewer fields.
  static std::string_view Field(const std::vector<std::string_view>& fields, size_t index);

  // A whole decimal integer with an optional sign; the text is trimmed first.
  static std::optional<int> ParseInt(std::string_view text);
  // A decimal number with optional sign, fraction and exponent ("1.5", "-2", "3e2"); trimmed
  // first; no thousands separators, no "inf"/"nan".
  static std::optional<float> ParseFloat(std::string_view text);
  // A number written with a decimal comma, as the hero and enemy stat tables write speeds:
  // split at ","; two or more parts give part0 + "." + part1, one part gives part0 + ".00";
  // the result is parsed with a decimal point allowed and nothing else (no sign, no exponent).
  // "1,5" -> 1.5, "2" -> 2.0, "1,25,7" -> 1.25, "" -> 0 (".00").
  static std::optional<float> ParseDecimalComma(std::string_view text);

  // A parsed table: one row per line of the text, each row its trimmed fields. `lineNumber`
  // is 1-based, for error messages. With `skipBlankLines`, lines that are empty after
  // trimming are left out (their numbers are still counted).
  struct Row {
    int lineNumber = 0;
    std::vector<std::string> fields;
    // Field `index`, "" when the row is shorter.
    const std::string& At(size_t index) const;
  };
  static std::vector<Row> Parse(std::string_view text, bool skipBlankLines);
};

}  // namespace rf
