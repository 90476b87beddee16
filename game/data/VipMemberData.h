#pragma once
// Membership: the per-rank benefit tables (indexed by rank 0 … 5, the rank being
// GameData::UserVip) and the flags of the daily gem bonus and the rank announcement.
#include <array>

namespace game {

class VipMemberData {
 public:
  static constexpr int RankCount = 6;

  // Membership total (TotalGem) needed for each rank.
  static constexpr std::array<int, RankCount> VipRange{0, 500, 2000, 7000, 15000, 30000};
  static constexpr std::array<float, RankCount> rateGoldGem{1.0f, 1.0f, 1.5f, 1.8f, 2.0f, 3.0f};
  static constexpr std::array<int, RankCount> GemBounusDay{0, 0, 10, 20, 30, 50};
  static constexpr std::array<int, RankCount> MaxStamina{100, 150, 170, 200, 250, 300};
  static constexpr std::array<float, RankCount> TimeResetStamina{5.0f, 5.0f, 4.5f, 4.0f, 3.5f, 3.0f};
  static constexpr std::array<float, RankCount> RateGemUpgrade{0, 0, 5, 10, 15, 20};
  static constexpr std::array<float, RankCount> rateDailyLogin{1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f};
  static constexpr std::array<int, RankCount> MaxCountPlaySurvaival{3, 4, 5, 7, 10, 12};
  static constexpr std::array<int, RankCount> MaxCountPlayArena{5, 6, 7, 10, 15, 20};

  // The daily membership gem bonus was handed out today ("VipRewardedDay" + DayCount).
  static bool VipRewarded();
  static void SetVipRewarded(bool value);
  // The announcement of the current rank was shown ("VipUnlock" + UserVip).
  static bool VipUnlock();
  static void SetVipUnlock(bool value);

  // `rank` as an index into the tables: a stored rank outside 0 … 5 is logged and clamped.
  static int RankIndex(int rank);
};

}  // namespace game
