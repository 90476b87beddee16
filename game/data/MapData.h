#pragma once
// Per-map keys kept for completeness; the battle and the menus track progress through
// LevelData instead.
#include <string_view>

namespace game {

class MapData {
 public:
  static bool MapUnlocked(std::string_view map);
  static void UnlockMap(std::string_view map);
  // Highest level of the map; 1 when never set.
  static int MaxLevelMap(std::string_view map);
  static void SetMaxLevelMap(std::string_view map, int newLevel);
  // Always 3.
  static int LevelStar(std::string_view map_level);
};

}  // namespace game
