/*
 * Turns stored campaign progress into what the selection screens show, and opens the next mode
 * where one is due. Progress is one number per map and mode, the highest open level, with 0 for a
 * mode not reached; MaxLevel brings it into range, and Page, FurthestLevel and ModeOpen build on
 * it. Writing happens only in OnSelectionCreated and the Reconcile methods.
 */
#include "game/menus/LevelRules.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"

namespace game {

std::string LevelRules::MapId(int mapIndex) {
  return "map" + std::to_string(std::clamp(mapIndex, 0, kMaps - 1) + 1);
}

LEVEL LevelRules::Record(int mapIndex, MODE mode, int level) {
  int index = std::clamp(mapIndex, 0, kMaps - 1);
  return LEVEL{MapId(index), index + 1, mode, std::clamp(level, 1, kLevels)};
}

void LevelRules::OnSelectionCreated() {
  if (GameData::SyncData()) {
    Reconcile();
    // Cleared only after the work, so an interrupted run is repeated; that does no harm, as a mode
    // opened at level 1 then counts as under way.
    GameData::SetSyncData(false);
  }
  if (LevelData::LevelStart()) {
    LevelData::SetMaxLevelUnlock("map1", MODE::Normal, 1);
    LevelData::SetCurrentMode("map1", MODE::Normal);
  }
}

void LevelRules::Reconcile() {
  for (int i = 0; i < kMaps; ++i) ReconcileMap(MapId(i));
}

void LevelRules::ReconcileMap(std::string_view idMap) {
  if (LevelData::GetMaxLevelUnlock(idMap, MODE::Normal) != kLevels) return;
  for (MODE mode : {MODE::Hard, MODE::SrazyHard, MODE::Nightmare}) {
    int max = LevelData::GetMaxLevelUnlock(idMap, mode);
    // At most one mode opens per call: with Normal and Hard at 15 and SrazyHard at 0, SrazyHard
    // starts at 1 and Nightmare waits.
    if (max == 0) {
      LevelData::SetModeUnlocked(idMap, mode);
      LevelData::SetMaxLevelUnlock(idMap, mode, 1);
      return;
    }
    if (max < kLevels) return;  // a mode under way: nothing to open
  }
}

int LevelRules::MaxLevel(std::string_view idMap, MODE mode) {
  int stored = LevelData::GetMaxLevelUnlock(idMap, mode);
  if (stored < 0 || stored > kLevels) {
    rf::Log::Warning("MaxLevelUnlock_" + std::string(idMap) + "_" + std::string(EnumName(mode)) + " is " +
                     std::to_string(stored) + ", outside 0 ... 15: read as " +
                     std::to_string(std::clamp(stored, 0, kLevels)));
  }
  return std::clamp(stored, 0, kLevels);
}

std::array<LevelButtonState, LevelRules::kLevels> LevelRules::Page(std::string_view idMap, MODE mode) {
  std::array<LevelButtonState, kLevels> page{};
  int max = MaxLevel(idMap, mode);
  for (int id = 0; id < kLevels; ++id) {
    LevelButtonState& b = page[static_cast<size_t>(id)];
    b.unlocked = id < max;
    if (!b.unlocked) continue;
    // With max 7, ids 0 to 6 are open and id 6, level 7, is current; with max 0 nothing is.
    b.current = max == id + 1;
    b.stars = std::clamp(LevelData::GetStarLevel(idMap, mode, id + 1), 0, 3);
  }
  return page;
}

int LevelRules::FurthestLevel(std::string_view idMap, MODE mode) {
  return std::max(1, MaxLevel(idMap, mode));
}

bool LevelRules::ModeOpen(std::string_view idMap, MODE mode) {
  return mode == MODE::Normal || LevelData::GetModeUnlocked(idMap, mode) || MaxLevel(idMap, mode) > 0;
}

int LevelRules::FocusMap() {
  int stored = LevelData::FocusMap();
  // A bad index goes to the first map, not the nearest: 7 gives 0, while MapId would clamp it to
  // map5.
  if (stored < 0 || stored >= kMaps) {
    rf::Log::Warning("LevelData_FocusMap is " + std::to_string(stored) +
                     ", not a map 0 ... 4: map1 is shown");
    return 0;
  }
  return stored;
}

MODE LevelRules::CurrentMode(std::string_view idMap) {
  std::string name = LevelData::GetCurrentMode(idMap);
  if (auto mode = EnumParse<MODE>(name)) return *mode;
  rf::Log::Warning("CurrentMode_" + std::string(idMap) + " is \"" + name + "\", not a mode: Normal is shown");
  return MODE::Normal;
}

MODE LevelRules::ModeFromName(std::string_view name, MODE fallback) {
  auto mode = EnumParse<MODE>(name);
  // Unlike CurrentMode, unknown text is replaced without a log line.
  return mode ? *mode : fallback;
}

std::string LevelRules::ModeTitle(MODE mode) {
  switch (mode) {
    case MODE::Normal:
      return "NORMAL";
    case MODE::Hard:
      return "HARD";
    case MODE::SrazyHard:
      return "CRAZY HARD";
    case MODE::Nightmare:
      return "NIGHTMARE";
  }
  return "NORMAL";
}

}  // namespace game
