/*
 * Stores campaign progress under keys composed of map id, mode name and, for stars, level, and
 * feeds that progress to the achievements. SetStarLevel is the busiest path: it may report a
 * completed map, keeps the best stars, and then adds the gain to the Perfection progress of that
 * map and mode. Map ids arrive as text such as "map2", and two small parsers extract the number
 * where an achievement needs it. Reading the highest level can also write, because it marks the
 * mode as opened.
 */
#include "game/data/LevelData.h"

#include <charconv>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/data/AchievementData.h"
#include "game/data/ProfileIO.h"

namespace game {
namespace {

using profile::Key;

std::string MaxLevelKey(std::string_view idMap, MODE mode) {
  return Key("MaxLevelUnlock_", idMap, "_", EnumName(mode));
}
std::string ModeUnlockedKey(std::string_view idMap, MODE mode) {
  return Key("GetModeUnlocked_", idMap, "_", EnumName(mode));
}
// The level comes before the map, unlike in the other keys: level 15 of map1 in Normal gives
// "StarLevel_15_map1_Normal".
std::string StarKey(std::string_view idMap, MODE mode, int level) {
  return Key("StarLevel_", std::to_string(level), "_", idMap, "_", EnumName(mode));
}

// The map number of a map id: the digits after the letter "p" ("map2" gives 2), up to any
// further "p"; nullopt when there are none.
std::optional<std::string_view> MapNumberText(std::string_view idMap) {
  std::size_t p = idMap.find('p');
  if (p == std::string_view::npos) return std::nullopt;
  std::string_view rest = idMap.substr(p + 1);
  // Without a further "p", find gives npos and substr keeps the rest: "map2" leaves "2", and so
  // does "map2p7".
  rest = rest.substr(0, rest.find('p'));
  if (rest.empty() || rest.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return rest;
}

// The whole text must be one number that fits an int. "22" gives 22, while "2a", an empty text and
// a number too large for int give nullopt.
std::optional<int> ParseWhole(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

int LevelData::GetMaxLevelUnlock(std::string_view idMap, MODE mode) {
  int value = profile::ReadInt(MaxLevelKey(idMap, mode), 0);
  // The flag is checked first so that reading the level does not write to the store each time.
  if (value != 0 && !GetModeUnlocked(idMap, mode)) SetModeUnlocked(idMap, mode);
  return value;
}

void LevelData::SetMaxLevelUnlock(std::string_view idMap, MODE mode, int newLevel) {
  // Reading through GetMaxLevelUnlock also opens the mode if a level was already stored. With 4
  // stored, a newLevel of 3 or 4 changes nothing and 5 is written.
  if (GetMaxLevelUnlock(idMap, mode) >= newLevel) return;
  profile::WriteInt(MaxLevelKey(idMap, mode), newLevel);
}

bool LevelData::GetModeUnlocked(std::string_view idMap, MODE mode) {
  return profile::ReadFlag(ModeUnlockedKey(idMap, mode));
}
void LevelData::SetModeUnlocked(std::string_view idMap, MODE mode) {
  profile::WriteInt(ModeUnlockedKey(idMap, mode), 1);
}

int LevelData::GetStarLevel(std::string_view idMap, MODE mode, int level) {
  return profile::ReadInt(StarKey(idMap, mode, level), 0);
}

void LevelData::SetStarLevel(std::string_view idMap, MODE mode, int level, int star) {
  int old = GetStarLevel(idMap, mode, level);
  // Winning the last level counts for the map-completion achievement even without new stars.
  if (level == 15 && star != 0) CheckAcheivementData(idMap, mode);
  // Equal or fewer stars end here, so replaying a level cannot count its stars twice.
  if (old >= star) return;
  profile::WriteInt(StarKey(idMap, mode, level), star);
  int index = PerfectionIndex(idMap, mode);
  if (index == 0) return;  // malformed map id, logged
  std::string suffix = std::to_string(index);
  int progress = AchievementData::GetCurrentValue(AchievementType::Perfection, suffix);
  // Adds only the improvement, which keeps the sum right without rereading the 15 levels: with
  // progress 10, going from 1 star to 3 gives 10 + 3 - 1 = 12.
  AchievementData::SetCurrentValue(AchievementType::Perfection, suffix, progress + star - old);
}

void LevelData::CheckAcheivementData(std::string_view IdMap, MODE mode) {
  std::optional<std::string_view> number = MapNumberText(IdMap);
  std::optional<int> map = number ? ParseWhole(*number) : std::nullopt;
  if (!map || *map < 1 || *map > 5) return;
  int modeValue = EnumValue(mode);
  // Relies on the numbering in Enums.h: modes 1 to 4 plus 6 give 7 to 10, which are NewPlayer,
  // HardPlayer, SrazyPlayer and NighmatePlayer. Inserting a member before these would shift the
  // match.
  AchievementType type =
      modeValue >= 1 && modeValue <= 4 ? static_cast<AchievementType>(modeValue + 6) : AchievementType::None;
  AchievementData::SetCurrentValue(type, "", *map);
}

int LevelData::PerfectionIndex(std::string_view IdMap, MODE mode) {
  std::optional<std::string_view> number = MapNumberText(IdMap);
  // The digits are joined as text, not added: map 5 in Nightmare gives "5" and "4", hence 54.
  // Since the modes are numbered from 1, no proper mode can produce 0, which leaves it free to
  // signal failure.
  std::optional<int> index =
      number ? ParseWhole(Key(*number, std::to_string(EnumValue(mode)))) : std::nullopt;
  if (!index) {
    rf::Log::Error("level data: map id \"" + std::string(IdMap) +
                   "\" is not \"map\" followed by a number; no Perfection progress for it");
    return 0;
  }
  return *index;
}

std::string LevelData::GetCurrentMode(std::string_view idMap) {
  return profile::ReadString(Key("CurrentMode_", idMap), "Normal");
}
// The mode name is set directly through Prefs, so the Save at the end is what covers it.
void LevelData::SetCurrentMode(std::string_view idMap, MODE newMode) {
  rf::Prefs::SetString(Key("CurrentMode_", idMap), EnumName(newMode));
  SetModeUnlocked(idMap, newMode);
  rf::Prefs::Save();
}

bool LevelData::LevelStart() { return profile::FirstRead("LevelStart"); }

int LevelData::FocusMap() { return profile::ReadInt("LevelData_FocusMap", 0); }
void LevelData::SetFocusMap(int value) { profile::WriteInt("LevelData_FocusMap", value); }

// The key is used as given, with no prefix added, so callers must choose one that does not collide
// with the other profile keys.
bool LevelData::GetKeyBool(std::string_view key) { return profile::ReadFlag(key); }
void LevelData::SetKeyBool(std::string_view key) { profile::WriteInt(key, 1); }

// The stored flag means "claimed" and the result is its opposite, so a reward stays available
// until SetLevelReward has run for the same key.
bool LevelData::GetLevelReward(std::string_view key) {
  return !profile::ReadFlag(Key("GetLevelReward_", key));
}
void LevelData::SetLevelReward(std::string_view key) { profile::WriteInt(Key("GetLevelReward_", key), 1); }

// The values follow the field order of LEVEL, and the map id and map number must name the same
// map.
LEVEL LevelData::TryLevel() { return LEVEL{"map1", 1, MODE::Normal, 3}; }

// A missing text and an empty one look the same to the caller.
std::string LevelData::GetLevelConfig(std::string_view path) {
  return rf::Resources::LoadText(path).value_or("");
}
std::string LevelData::GetLevelEnemyInfo(std::string_view path) {
  return rf::Resources::LoadText(path).value_or("");
}

}  // namespace game
