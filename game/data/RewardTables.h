#pragma once
// The reward tables: the daily login weeks, the achievements with their tiers and the level
// reward boxes. Each is a text table (one reward per line, fields split at TAB; blank lines and
// lines starting with '#' are comments), so that a fault names its line: a missing or malformed
// row, a tier out of order or an unknown reward kind logs one line with the file and line
// number, that one reward is skipped (it pays nothing) and the rest of the table works.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Enums.h"

namespace game {

struct Daily {
  TypeReward typeReward = TypeReward::None;
  int ValueReward = 0;
};

// One week of daily login rewards, "DailyReward/W" + n (n = 1 ... 4); lines
// "<day 1-7> TAB <kind> TAB <amount>".
struct DailyConfig {
  std::array<Daily, 7> listDaily{};

  static DailyConfig Load(int n);
  // `fileName` names the text in log lines.
  static DailyConfig Parse(std::string_view text, std::string_view fileName);
};

struct Target_Reward {
  std::string IndexRoman;
  int target = 0;
  TypeReward typeReward = TypeReward::Gem;
  int reward = 0;
};

// An achievement, "AchievementConfig/" + id; lines "<field> TAB <value>" for ID,
// achievementType, AchievementName, DescribeBefore and DescribeAfter, then one line per tier,
// lowest first: "tier TAB <numeral> TAB <target> TAB <kind> TAB <amount>". Targets rise from
// tier to tier, except for Perfection, whose targets are map-and-mode numbers (23: map 2 in
// SrazyHard), each used once.
struct AchievementConfig {
  AchievementID ID = AchievementID::None;
  AchievementType achievementType = AchievementType::None;
  std::string AchievementName;
  std::string DescribeBefore;
  std::string DescribeAfter;
  std::vector<Target_Reward> listTarget_Reward;  // one per tier

  static AchievementConfig Load(AchievementID id);
  static AchievementConfig Parse(std::string_view text, std::string_view fileName);
};

struct LevelReward {
  TypeReward typeReward = TypeReward::None;
  int ValueReward = 0;
};

struct ModeReward {
  std::array<LevelReward, 3> levelRewards{};
};

struct MapReward {
  std::array<ModeReward, 4> modeRewards{};
};

// The level reward boxes, "LevelReward/LevelRewardData"; lines
// "<map id> TAB <MODE name> TAB <level 4, 9 or 14> TAB <kind> TAB <amount>".
struct LevelRewardData {
  static constexpr int kMaps = 5;
  static constexpr std::array<int, 3> kBoxLevels{4, 9, 14};

  std::vector<MapReward> mapReward;  // one per map

  // mapReward[indexMap].modeRewards[indexMode].levelRewards[indexLevel], zero-based. An index
  // outside the table is logged and gives an empty reward.
  LevelReward GetCurrentReward(int indexMap, int indexMode, int indexLevel) const;

  static LevelRewardData Load();
  static LevelRewardData Parse(std::string_view text, std::string_view fileName);
};

}  // namespace game
