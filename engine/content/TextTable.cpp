/*
 * Cuts delimited text into trimmed rows of fields and converts single fields to numbers. Parse
 * splits the text into lines and each line into fields, then copies the fields into a Row, so rows
 * outlive the text. Split, Trim and Field return views instead, valid only while their source is.
 * The number parsers give nullopt for text they cannot convert and log nothing, which leaves the
 * report to the caller.
 */
#include "engine/content/TextTable.h"

#include <charconv>
#include <cmath>

namespace rf {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars for float, requiring that the whole text is consumed.
std::optional<float> FloatFromChars(std::string_view text) {
  if (text.empty()) return std::nullopt;
  float value = 0.0f;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // Rejects leftovers such as the "x" in "1.5x" and values beyond float's range such as "1e99".
  if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty piece, so
// the result always has a first element.
std::vector<std::string_view> TextTable::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string_view TextTable::Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string_view TextTable::Field(const std::vector<std::string_view>& fields, size_t index) {
  return index < fields.size() ? Trim(fields[index]) : std::string_view();
}

std::optional<int> TextTable::ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a leading minus but not a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || (text.front() != '-' && !IsDigit(text.front()))) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value, 10);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<float> TextTable::ParseFloat(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Only the plain decimal form: from_chars would also take "inf", "nan" and hex digits.
  bool sawDigit = false;
  // The loop checks characters, not their order: "1-2" passes it and is refused later because
  // from_chars stops after the 1.
  for (char c : text) {
    if (IsDigit(c)) {
      sawDigit = true;
    } else if (c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') {
      return std::nullopt;
    }
  }
  if (!sawDigit) return std::nullopt;
  return FloatFromChars(text);
}

std::optional<float> TextTable::ParseDecimalComma(std::string_view text) {
  // "3,5" becomes "3.5" and "3" becomes "3.00"; "1.5" turns into "1.5.00" and fails the test for a
  // single point. A minus sign is refused too.
  std::vector<std::string_view> parts = Split(Trim(text), ',');
  std::string joined(parts[0]);
  joined += '.';
  joined += parts.size() >= 2 ? std::string(parts[1]) : std::string("00");
  // Digits with at most one decimal point, and at least one digit: "1.", ".5" and "2.00" pass.
  int digits = 0;
  int points = 0;
  for (char c : joined) {
    if (IsDigit(c)) {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points != 1) return std::nullopt;
  // ",5" and "5," arrive here as ".5" and "5." and are filled out to "0.5" and "5.0".
  if (joined.front() == '.') joined.insert(joined.begin(), '0');
  if (joined.back() == '.') joined += '0';
  return FloatFromChars(joined);
}

const std::string& TextTable::Row::At(size_t index) const {
  static const std::string kEmpty;
  return index < fields.size() ? fields[index] : kEmpty;
}

std::vector<TextTable::Row> TextTable::Parse(std::string_view text, bool skipBlankLines) {
  std::vector<Row> rows;
  int lineNumber = 0;
  for (std::string_view line : SplitLines(text)) {
    // Counted before blank lines are skipped, so a row keeps its place in the text: the lines "a",
    // "" and "b" give rows numbered 1 and 3.
    ++lineNumber;
    if (skipBlankLines && Trim(line).empty()) continue;
    Row row;
    row.lineNumber = lineNumber;
    for (std::string_view field : SplitFields(line)) row.fields.emplace_back(Trim(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace rf
