#pragma once
// Stored campaign progress per map, mode and level: the highest level reached, opened modes,
// best stars, the mode last chosen, claimed level rewards and first-play marks; plus the level
// record passed between the selection screens and the battle.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ProcessReset.h"
#include "game/data/Enums.h"
#include "game/data/LEVEL.h"

namespace game {

class LevelData {
 public:
  // Levels per map and mode.
  static constexpr int MaxLevelMap = 15;
  // The level chosen for, or being played in, the battle; empty until one is chosen.
  static inline std::optional<LEVEL> CurrentLevel;
  // Set by a won battle that opened a harder mode; the menu's mode-unlock pop-up reads them.
  static inline bool BUnlockNewMode = false;
  static inline std::string sub1;
  static inline std::string sub2;

  // Highest level reached in that map and mode (0: the mode is not open). A non-zero value
  // also marks the mode as opened.
  static int GetMaxLevelUnlock(std::string_view idMap, MODE mode);
  // Raises the highest level; never lowers it.
  static void SetMaxLevelUnlock(std::string_view idMap, MODE mode, int newLevel);
  static bool GetModeUnlocked(std::string_view idMap, MODE mode);
  static void SetModeUnlocked(std::string_view idMap, MODE mode);
  // Best stars 0 … 3 of one level.
  static int GetStarLevel(std::string_view idMap, MODE mode, int level);
  // Keeps the best stars and the Perfection progress (the sum of a map and mode's best stars);
  // level 15 won with a star also sets the map-completion achievement of the mode.
  static void SetStarLevel(std::string_view idMap, MODE mode, int level, int star);
  // Sets the map-completion achievement of `mode` to the map's number.
  static void CheckAcheivementData(std::string_view IdMap, MODE mode);
  // Map number followed by the mode number: "map2" in Hard gives 22; 0 for a malformed id.
  static int PerfectionIndex(std::string_view IdMap, MODE mode);
  // The mode last chosen for the map, as a member name ("Normal" when none).
  static std::string GetCurrentMode(std::string_view idMap);
  // Stores the mode and marks it opened.
  static void SetCurrentMode(std::string_view idMap, MODE newMode);
  // First-visit latch of level selection: true once per installation.
  static bool LevelStart();
  // Zero-based index of the map last focused in level selection.
  static int FocusMap();
  static void SetFocusMap(int value);
  // Once-flags stored under the full key ("Play" + map + "_" + mode + "_" + level, ...).
  static bool GetKeyBool(std::string_view key);
  static void SetKeyBool(std::string_view key);
  // True while the reward box of level `key` (map + mode + "_" + level) is not yet claimed.
  static bool GetLevelReward(std::string_view key);
  static void SetLevelReward(std::string_view key);
  // The level used for trial battles: map1, Normal, level 3.
  static LEVEL TryLevel();
  // Text of the text resource at `path`; "" when missing.
  static std::string GetLevelConfig(std::string_view path);
  static std::string GetLevelEnemyInfo(std::string_view path);
};

inline const rf::ProcessReset resetLevelData{[] {
  LevelData::CurrentLevel.reset();
  LevelData::BUnlockNewMode = false;
  LevelData::sub1.clear();
  LevelData::sub2.clear();
}};

}  // namespace game
