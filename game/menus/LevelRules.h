#pragma once
// The campaign as the selection screens see it: which map and mode to open on, which level
// buttons are open, which is current and how many stars each shows, and the start-of-screen
// bookkeeping (the first visit and the one-time progress reconciliation of a new version).
// Stored values that make no sense (a map index out of range, an unknown mode name, a level
// above the campaign's) are logged once each and read as the nearest sane value; nothing
// stored is rewritten because of them.
#include <array>
#include <string>
#include <string_view>

#include "game/data/Enums.h"
#include "game/data/LEVEL.h"

namespace game {

struct LevelButtonState {
  bool unlocked = false;
  bool current = false;
  int stars = 0;  // 0 ... 3
  bool operator==(const LevelButtonState&) const = default;
};

class LevelRules {
 public:
  static constexpr int kMaps = 5;
  static constexpr int kLevels = 15;
  static constexpr int kModes = 4;

  // "map1" ... "map5" for 0 ... 4.
  static std::string MapId(int mapIndex);
  // The level record of map index `mapIndex`, `mode` and `level`.
  static LEVEL Record(int mapIndex, MODE mode, int level);

  // Both screens when they are created: the progress reconciliation while its flag is set
  // (each map whose Normal mode is complete gets the mode after its last complete one opened
  // at level 1), then the first visit (map1 Normal at level 1).
  static void OnSelectionCreated();
  static void Reconcile();
  static void ReconcileMap(std::string_view idMap);

  // The stored highest level of a map and mode, 0 ... 15.
  static int MaxLevel(std::string_view idMap, MODE mode);
  // The level buttons of one map page in one mode.
  static std::array<LevelButtonState, kLevels> Page(std::string_view idMap, MODE mode);
  // The furthest open level of a map and mode (1 when the mode is not open).
  static int FurthestLevel(std::string_view idMap, MODE mode);
  // A mode open for a map: Normal always, the others once marked opened or reached.
  static bool ModeOpen(std::string_view idMap, MODE mode);

  // "LevelData_FocusMap" read as 0 ... 4.
  static int FocusMap();
  // "CurrentMode_" + map read as a mode (Normal for any other text).
  static MODE CurrentMode(std::string_view idMap);
  // A mode's member name to the mode; `fallback` for any other text.
  static MODE ModeFromName(std::string_view name, MODE fallback);
  // The names shown on the mode buttons and in the pre-battle title.
  static std::string ModeTitle(MODE mode);
};

}  // namespace game
