/*
 * Keeps achievement progress in the profile with no copy in memory: each getter and setter builds
 * a key from a fixed prefix and its arguments, then reads or writes it at once.
 */
#include "game/data/AchievementData.h"

#include "game/data/ProfileIO.h"

namespace game {

using profile::Key;

int AchievementData::GetCurrentLevel(AchievementType type) {
  // The setter must build exactly this key, odd spelling included, or stored tiers would no longer
  // be found.
  return profile::ReadInt(Key("AchievementData_CurrnetLevel_", EnumName(type)), 0);
}
void AchievementData::SetCurrentLevel(AchievementType type, int newLevel) {
  profile::WriteInt(Key("AchievementData_CurrnetLevel_", EnumName(type)), newLevel);
}

int AchievementData::GetCurrentValue(AchievementType type, std::string_view s) {
  return profile::ReadInt(Key("AchievementData_GetCurrentTarget_", EnumName(type), s), 0);
}
void AchievementData::SetCurrentValue(AchievementType type, std::string_view s, int newValue) {
  profile::WriteInt(Key("AchievementData_GetCurrentTarget_", EnumName(type), s), newValue);
}

bool AchievementData::GetClaimAchievement(std::string_view key) {
  return profile::ReadFlag(Key("AchievementData_GetClaimAchievement", key));
}
void AchievementData::SetClaimAchievement(std::string_view key, bool tr) {
  profile::WriteFlag(Key("AchievementData_GetClaimAchievement", key), tr);
}

}  // namespace game
