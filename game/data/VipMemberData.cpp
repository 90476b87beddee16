/*
 * Builds flag keys from the current day or rank, so a new day or rank reads a different key and
 * nothing needs clearing.
 */
#include "game/data/VipMemberData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/ProfileIO.h"

namespace game {

using profile::Key;

// On day 12 the key is "VipRewardedDay12".
bool VipMemberData::VipRewarded() {
  return profile::ReadFlag(Key("VipRewardedDay", std::to_string(GameData::DayCount())));
}
void VipMemberData::SetVipRewarded(bool value) {
  profile::WriteFlag(Key("VipRewardedDay", std::to_string(GameData::DayCount())), value);
}

bool VipMemberData::VipUnlock() {
  return profile::ReadFlag(Key("VipUnlock", std::to_string(GameData::UserVip())));
}
void VipMemberData::SetVipUnlock(bool value) {
  profile::WriteFlag(Key("VipUnlock", std::to_string(GameData::UserVip())), value);
}

// Rank 7 becomes 5 and -1 becomes 0. The stored value is left as it is, so each call with a bad
// rank logs again.
int VipMemberData::RankIndex(int rank) {
  if (rank >= 0 && rank < RankCount) return rank;
  int clamped = std::clamp(rank, 0, RankCount - 1);
  const std::string& path = rf::Prefs::Current().Path();
  rf::Log::Warning("profile " + (path.empty() ? std::string("(in memory)") : path) +
                   ": key \"UserVip\" holds " + std::to_string(rank) +
                   ", outside the ranks 0-5; using rank " + std::to_string(clamped));
  return clamped;
}

}  // namespace game
