/*
 * Turns the reward text tables into typed configs. Each Load builds a resource path, fetches the
 * text and hands it to Parse, which drops comment rows, checks the fields in order and stores what
 * passes. The parsers share ReadReward for the kind and amount, and Skip for the log line. A
 * refused reward leaves its day or box at the default None and 0, while a refused achievement tier
 * is left out of the list. Only the achievement tables are cached here; the other two are loaded
 * again on each call.
 */
#include "game/data/RewardTables.h"

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "engine/content/Resources.h"
#include "engine/content/TextTable.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

namespace game {
namespace {

using Row = rf::TextTable::Row;

// The table's rows without its comments.
std::vector<Row> ContentRows(std::string_view text) {
  std::vector<Row> rows;
  for (Row& row : rf::TextTable::Parse(text, true)) {
    // Both emptiness tests must come before the [0] reads. A row with an empty first field is
    // kept, so the parsers decide what to do with it.
    if (!row.fields.empty() && !row.fields[0].empty() && row.fields[0][0] == '#') continue;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Only logs; the caller must itself continue or return to leave the reward out.
void Skip(std::string_view file, int line, const std::string& what) {
  rf::Log::Warning("\"" + std::string(file) + "\" line " + std::to_string(line) + ": " + what +
                   "; that reward is skipped");
}

// The reward kind and amount in fields `at` and `at` + 1; `allowHero` for the login weeks.
std::optional<std::pair<TypeReward, int>> ReadReward(std::string_view file, const Row& row, size_t at,
                                                     bool allowHero) {
  const std::string& kindText = row.At(at);
  std::optional<TypeReward> kind = EnumParse<TypeReward>(kindText);
  // None is refused even if it parses, because it marks a slot that pays nothing. Hero passes only
  // for a caller that sets allowHero.
  if (!kind || *kind == TypeReward::None || (*kind == TypeReward::Hero && !allowHero)) {
    Skip(file, row.lineNumber, "unknown reward kind \"" + kindText + "\"");
    return std::nullopt;
  }
  std::optional<int> amount = rf::TextTable::ParseInt(row.At(at + 1));
  // Reached only with a good kind, so a row with both fields bad logs one line.
  if (!amount || *amount <= 0) {
    Skip(file, row.lineNumber, "the amount \"" + row.At(at + 1) + "\" is not a whole number above 0");
    return std::nullopt;
  }
  return std::make_pair(*kind, *amount);
}

// The extension is for log lines only; LoadText gets the path without it.
std::string FileOf(std::string_view path) { return std::string(path) + ".txt"; }

}  // namespace

// For n = 2 this loads "DailyReward/W2" and logs faults under "DailyReward/W2.txt". Without the
// text, all seven days stay at None and 0.
DailyConfig DailyConfig::Load(int n) {
  std::string path = "DailyReward/W" + std::to_string(n);
  std::optional<std::string> text = rf::Resources::LoadText(path);
  if (!text) return DailyConfig{};  // the loader logged the missing file
  return Parse(*text, FileOf(path));
}

DailyConfig DailyConfig::Parse(std::string_view text, std::string_view fileName) {
  DailyConfig config;
  std::array<bool, 7> seen{};
  for (const Row& row : ContentRows(text)) {
    std::optional<int> day = rf::TextTable::ParseInt(row.At(0));
    if (!day || *day < 1 || *day > 7) {
      Skip(fileName, row.lineNumber, "\"" + row.At(0) + "\" is not a day 1-7");
      continue;
    }
    size_t index = static_cast<size_t>(*day - 1);
    if (seen[index]) {
      Skip(fileName, row.lineNumber, "day " + std::to_string(*day) + " comes twice");
      continue;
    }
    // Marked before the reward is read, so a day whose reward is refused is not reported a second
    // time as missing. A later line for that day is then refused as a duplicate, even if its
    // reward is good.
    seen[index] = true;
    if (auto reward = ReadReward(fileName, row, 1, true))
      config.listDaily[index] = {reward->first, reward->second};
  }
  for (size_t i = 0; i < seen.size(); ++i) {
    if (!seen[i]) {
      rf::Log::Warning("\"" + std::string(fileName) + "\" has no line for day " + std::to_string(i + 1) +
                       "; that day pays nothing");
    }
  }
  return config;
}

// The achievements' tables, read once per resource folder: the menu asks whether a tier can be
// claimed every second, and the tables never change while the game runs.
struct AchievementCache {
  // The resource root is part of the key, so after a change of folder a table from the old one is
  // not returned.
  std::map<std::pair<std::string, AchievementID>, AchievementConfig> read;
  // A function-local static is built on first use, so the map exists for Load and Reset whatever
  // the order of static initialisation.
  static AchievementCache& Instance() {
    static AchievementCache cache;
    return cache;
  }
  static void Reset() { Instance().read.clear(); }
};
static const rf::ProcessReset resetAchievementCache{&AchievementCache::Reset};

AchievementConfig AchievementConfig::Load(AchievementID id) {
  auto key = std::make_pair(rf::Resources::Root(), id);
  auto& read = AchievementCache::Instance().read;
  if (auto found = read.find(key); found != read.end()) return found->second;
  std::string path = "AchievementConfig/" + std::string(EnumName(id));
  std::optional<std::string> text = rf::Resources::LoadText(path);
  // A failed load is not cached, so the next call tries again.
  if (!text) return AchievementConfig{};
  // The parsed table is cached even if rows were skipped, so its warnings are not repeated on
  // later hits. The caller gets a copy and cannot alter the cached one.
  return read.emplace(std::move(key), Parse(*text, FileOf(path))).first->second;
}

AchievementConfig AchievementConfig::Parse(std::string_view text, std::string_view fileName) {
  AchievementConfig config;
  // Tier rows are set aside until all fields are read, because achievementType decides how targets
  // are checked and may stand below them. The pointers refer into `rows`, which must not grow or
  // shrink while they are in use.
  std::vector<const Row*> tiers;
  std::vector<Row> rows = ContentRows(text);
  for (const Row& row : rows) {
    const std::string& field = row.At(0);
    const std::string& value = row.At(1);
    if (field == "tier") {
      tiers.push_back(&row);
    } else if (field == "ID") {
      // A value that does not parse leaves the ID unchanged. The same holds for achievementType,
      // but a type still None after the loop ends the parse. If a field is repeated, the last
      // usable value wins.
      if (auto id = EnumParse<AchievementID>(value)) config.ID = *id;
    } else if (field == "achievementType") {
      if (auto type = EnumParse<AchievementType>(value)) config.achievementType = *type;
    } else if (field == "AchievementName") {
      config.AchievementName = value;
    } else if (field == "DescribeBefore") {
      config.DescribeBefore = value;
    } else if (field == "DescribeAfter") {
      config.DescribeAfter = value;
    } else {
      rf::Log::Warning("\"" + std::string(fileName) + "\" line " + std::to_string(row.lineNumber) +
                       ": unknown field \"" + field + "\"; the line is ignored");
    }
  }
  // Without a type the target rule is unknown, so no tier is kept; the name and descriptions read
  // so far are still returned.
  if (config.achievementType == AchievementType::None) {
    rf::Log::Warning("\"" + std::string(fileName) +
                     "\" names no achievementType; the achievement has no tiers");
    return config;
  }
  bool perfection = config.achievementType == AchievementType::Perfection;
  std::set<int> usedTargets;
  for (const Row* row : tiers) {
    std::optional<int> target = rf::TextTable::ParseInt(row->At(2));
    if (!target || *target <= 0) {
      Skip(fileName, row->lineNumber, "the target \"" + row->At(2) + "\" is not a whole number above 0");
      continue;
    }
    if (perfection) {
      // Tens are the map and units the mode: 23 gives map 2, mode 3. 15 is refused for mode 5, and
      // 61 for map 6.
      int map = *target / 10;
      int mode = *target % 10;
      if (map < 1 || map > 5 || mode < 1 || mode > 4) {
        Skip(fileName, row->lineNumber,
             "the target " + std::to_string(*target) + " is not a map 1-5 and mode 1-4");
        continue;
      }
      if (usedTargets.count(*target) > 0) {
        Skip(fileName, row->lineNumber, "the map and mode " + std::to_string(*target) + " come twice");
        continue;
      }
    } else if (!config.listTarget_Reward.empty() && *target <= config.listTarget_Reward.back().target) {
      // The comparison is with the last tier kept, not the last line read: after 10 and a refused
      // 5, a 20 passes. An equal target is refused too.
      Skip(fileName, row->lineNumber,
           "the tier list is out of order: target " + std::to_string(*target) + " is not above " +
               std::to_string(config.listTarget_Reward.back().target));
      continue;
    }
    auto reward = ReadReward(fileName, *row, 3, false);
    if (!reward) continue;
    // Recorded only once the reward is accepted, so a Perfection target whose reward was refused
    // can still be used by a later line.
    usedTargets.insert(*target);
    Target_Reward tier;
    tier.IndexRoman = row->At(1);
    tier.target = *target;
    tier.typeReward = reward->first;
    tier.reward = reward->second;
    config.listTarget_Reward.push_back(std::move(tier));
  }
  return config;
}

LevelReward LevelRewardData::GetCurrentReward(int indexMap, int indexMode, int indexLevel) const {
  // Checked while the indexes are still signed; a negative one cast to size_t would become a huge
  // index.
  bool inside = indexMap >= 0 && indexMap < static_cast<int>(mapReward.size()) && indexMode >= 0 &&
                indexMode < 4 && indexLevel >= 0 && indexLevel < 3;
  if (!inside) {
    rf::Log::Error("LevelRewardData has no reward for map " + std::to_string(indexMap) + ", mode " +
                   std::to_string(indexMode) + ", box " + std::to_string(indexLevel));
    return LevelReward{};
  }
  // Indexes 1, 2, 0 pick map 2, the mode with value 3 and the box of level 4.
  return mapReward[static_cast<size_t>(indexMap)]
      .modeRewards[static_cast<size_t>(indexMode)]
      .levelRewards[static_cast<size_t>(indexLevel)];
}

LevelRewardData LevelRewardData::Load() {
  const char* path = "LevelReward/LevelRewardData";
  std::optional<std::string> text = rf::Resources::LoadText(path);
  if (!text) {
    LevelRewardData empty;
    // Sized even without text, so valid indexes still find an empty reward instead of logging an
    // error.
    empty.mapReward.resize(kMaps);
    return empty;
  }
  return Parse(*text, FileOf(path));
}

LevelRewardData LevelRewardData::Parse(std::string_view text, std::string_view fileName) {
  LevelRewardData data;
  data.mapReward.resize(kMaps);
  std::set<std::tuple<int, int, int>> seen;
  for (const Row& row : ContentRows(text)) {
    const std::string& mapId = row.At(0);
    // rfind with position 0 is a prefix test: "map3" passes and "3" is parsed, while an id without
    // the prefix gives no number.
    std::optional<int> map = mapId.rfind("map", 0) == 0
                                 ? rf::TextTable::ParseInt(std::string_view(mapId).substr(3))
                                 : std::nullopt;
    if (!map || *map < 1 || *map > kMaps) {
      Skip(fileName, row.lineNumber, "\"" + mapId + "\" is not a map id map1-map5");
      continue;
    }
    std::optional<MODE> mode = EnumParse<MODE>(row.At(1));
    if (!mode) {
      Skip(fileName, row.lineNumber, "\"" + row.At(1) + "\" is not a mode");
      continue;
    }
    std::optional<int> level = rf::TextTable::ParseInt(row.At(2));
    int box = -1;
    for (size_t i = 0; i < kBoxLevels.size(); ++i) {
      // The box is the position in kBoxLevels: level 9 gives 1. A missing or unlisted level leaves
      // -1.
      if (level && *level == kBoxLevels[i]) box = static_cast<int>(i);
    }
    if (box < 0) {
      Skip(fileName, row.lineNumber, "\"" + row.At(2) + "\" is not a box level 4, 9 or 14");
      continue;
    }
    // Parse accepts modes by name; their values count from 1, the array from 0.
    int modeIndex = EnumValue(*mode) - 1;
    // Inserted before the reward is read, so a box with a bad reward counts as present and is not
    // also reported as missing below.
    if (!seen.insert({*map, modeIndex, box}).second) {
      Skip(fileName, row.lineNumber, "the box comes twice");
      continue;
    }
    auto reward = ReadReward(fileName, row, 3, false);
    if (!reward) continue;
    data.mapReward[static_cast<size_t>(*map - 1)]
        .modeRewards[static_cast<size_t>(modeIndex)]
        .levelRewards[static_cast<size_t>(box)] = {reward->first, reward->second};
  }
  // 5 maps, 4 modes and 3 boxes make 60; with 58 distinct boxes seen, 2 are missing. Lines refused
  // for their map, mode or level do not count as seen.
  int missing = kMaps * 4 * 3 - static_cast<int>(seen.size());
  if (missing > 0) {
    rf::Log::Warning("\"" + std::string(fileName) + "\" has no line for " + std::to_string(missing) +
                     " of the 60 boxes; those boxes pay nothing");
  }
  return data;
}

}  // namespace game
