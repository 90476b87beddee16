#pragma once
// Stored state of the achievements: the current tier, the progress value and the claimed tiers.
#include <string_view>

#include "game/data/Enums.h"

namespace game {

class AchievementData {
 public:
  // Index of the achievement's current tier.
  static int GetCurrentLevel(AchievementType type);
  static void SetCurrentLevel(AchievementType type, int newLevel);
  // Progress value; `s` is "" except for Perfection, where it is the map-and-mode number
  // ("23": map2 in Hard).
  static int GetCurrentValue(AchievementType type, std::string_view s);
  static void SetCurrentValue(AchievementType type, std::string_view s, int newValue);
  // `key` is the type name + "_" + the tier.
  static bool GetClaimAchievement(std::string_view key);
  static void SetClaimAchievement(std::string_view key, bool tr);
};

}  // namespace game
