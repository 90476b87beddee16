/*
 * Turns the experience table's text into rows of running totals. Each good line adds its step to
 * the total of the row before, so steps of 0, 100 and 150 become 0, 100 and 250.
 */
#include "game/economy/PlayerLevel.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "engine/content/TextTable.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// from_chars does not accept a leading plus, so it is removed first. Empty text, trailing
// characters and values beyond 64 bits all give nullopt.
std::optional<int64_t> ParseInt64(std::string_view text) {
  text = rf::TextTable::Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<PlayerLevel> PlayerLevel::ParseTable(std::string_view text, std::string_view fileName) {
  std::vector<PlayerLevel> rows;
  std::vector<std::string_view> lines = rf::TextTable::SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (rf::TextTable::Trim(lines[i]).empty()) continue;
    std::vector<std::string_view> fields = rf::TextTable::SplitFields(lines[i]);
    std::optional<int> level = rf::TextTable::ParseInt(rf::TextTable::Field(fields, 0));
    std::optional<int64_t> step = ParseInt64(rf::TextTable::Field(fields, 1));
    if (!level || !step || *step < 0) {
      rf::Log::Error("experience table \"" + std::string(fileName) + "\" line " + std::to_string(i + 1) +
                     ": expected a level and a step of experience (0 or more) separated by a tab");
      // The dropped line's step is missing from the sum too, so all later totals are lower by it.
      continue;
    }
    // Huge steps are out of reach anyway: the total is held at the top of its range rather
    // than summed past it.
    constexpr int64_t kMaxTotal = std::numeric_limits<int64_t>::max();
    int64_t previous = rows.empty() ? 0 : rows.back().Exp;
    // Compares by subtraction because adding first could overflow a signed integer, which is
    // undefined behaviour.
    int64_t total = previous > kMaxTotal - *step ? kMaxTotal : previous + *step;
    rows.push_back(PlayerLevel{*level, total});
  }
  return rows;
}

}  // namespace game
