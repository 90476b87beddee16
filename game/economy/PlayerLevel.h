#pragma once
// One row of the experience table: the level and the total experience at which it is reached.
// The table is the text "PlayerLevel/PlayerLevel": one line per level, level and the experience
// of that step separated by a tab; the totals are the running sums of the steps.
#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

struct PlayerLevel {
  int Level = 0;
  int64_t Exp = 0;

  bool operator==(const PlayerLevel&) const = default;

  // The rows of a table text; `fileName` names it in log lines. A line that does not parse is
  // logged with its number and left out; blank lines are skipped.
  static std::vector<PlayerLevel> ParseTable(std::string_view text, std::string_view fileName);
};

}  // namespace game
