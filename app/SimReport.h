#pragma once
// What the balance tool writes: fights.csv (one row per fight), winrate.png (win rate per level,
// map and mode, with the median winning battle clock) and the summary table on the terminal.
#include <ostream>
#include <string>
#include <vector>

#include "app/SimFight.h"
#include "app/SimOptions.h"

namespace app::sim {

struct FightRow {
  LevelChoice level;
  std::string hero;
  std::string upgrades;  // "ATK/DEF/HP/SPEED" levels at the fight's start
  int seed = 1;
  FightResult result;
};

constexpr const char* kCsvHeader =
    "map,mode,level,hero,upgrades,seed,result,stars,clock,hp_left,revived,hazard_damage,blow_damage";

std::string CsvLine(const FightRow& row);
bool WriteCsv(const std::string& path, const std::vector<FightRow>& rows);

// One cell of the table: a level of one map and mode.
// Players are the (hero, seed) pairs that played the level; a player who lost and replayed it
// counts once, as a win when any attempt was won.
struct LevelCell {
  int fights = 0;
  int players = 0;
  int wins = 0;                // players who won the level
  double medianWinClock = -1;  // seconds, over the won fights; -1 without a win
};
// Cells by [map-mode row][level-1]; the row order is the one `Rows` gives.
struct WinTable {
  std::vector<std::string> rowNames;  // "map1 Normal"
  std::vector<std::vector<LevelCell>> cells;
};
WinTable Tabulate(const std::vector<FightRow>& rows);

void PrintSummary(std::ostream& out, const WinTable& table);
bool WriteHeatMap(const std::string& path, const WinTable& table);

}  // namespace app::sim
