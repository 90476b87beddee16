/*
 * Turns the campaign's tab-separated texts into a level's queue of opponents and the stats of its
 * enemies. FindLevelConfig picks the line of a key and hands its queue field to ParseQueue, which
 * splits entries into hero and weapon; ReadEnemyStats collects the stat lines of a level number
 * for one mode. Nothing is kept between calls: results go into return values or the caller's
 * objects. The two line readers log a fault and answer nullopt or false, while ParseQueue only
 * passes its reason back.
 */
#include "game/battle/LevelTexts.h"

#include <algorithm>

#include "engine/content/TextTable.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using rf::TextTable;

std::string LineRef(std::string_view fileName, size_t lineIndex) {
  return "\"" + std::string(fileName) + "\" line " + std::to_string(lineIndex + 1);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

WeaponID LevelTexts::ParseWeaponName(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  std::optional<WeaponID> id = EnumParse<WeaponID>(text);
  return id.value_or(WeaponID::None);
}

bool LevelTexts::ParseQueue(std::string_view field, LevelConfig& config, std::string* problem) {
  bool ok = true;
  // Only the first fault's text is kept, because `ok` is already false when a later one arrives. A
  // null `problem` is allowed; the result still turns false.
  auto fail = [&](std::string why) {
    if (ok && problem) *problem = std::move(why);
    ok = false;
  };
  std::vector<std::string_view> entries = TextTable::Split(field, ',');
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string_view entry = entries[i];
    size_t dash = entry.find('-');
    // Without a '-', `dash` is npos and substr takes the whole entry. "C3-W5" has its dash at 2,
    // giving hero "C3" and weapon text "W5".
    std::string hero(TextTable::Trim(entry.substr(0, dash)));
    WeaponID weapon =
        dash == std::string_view::npos ? WeaponID::None : ParseWeaponName(entry.substr(dash + 1));
    std::optional<CharacterID> id = EnumParse<CharacterID>(hero);
    if (hero.empty()) {
      fail("queue entry " + std::to_string(i + 1) + " is empty");
    } else if (!id || *id == CharacterID::None) {
      fail("queue entry \"" + hero + "\" is not a hero id C1 ... C17");
    } else if (std::find(config.listEnemy.begin(), config.listEnemy.end(), hero) != config.listEnemy.end()) {
      fail("hero " + hero + " appears twice in the queue");
    } else {
      // Both lists grow together, so one index finds a hero and its weapon. Pushing to only one
      // would shift the weapons of the heroes after it.
      config.listEnemy.push_back(hero);
      config.list_weaponID.push_back(weapon);
    }
  }
  return ok;
}

std::optional<float> LevelTexts::ParseSpeed(std::string_view text) {
  std::vector<std::string_view> parts = TextTable::Split(TextTable::Trim(text), ',');
  if (parts.size() < 2) return TextTable::ParseFloat(parts[0]);
  // "1,05" becomes "1" + "." + "05". Further parts are dropped, so "1,05,7" also gives 1.05.
  std::string joined = std::string(parts[0]) + "." + std::string(parts[1]);
  return TextTable::ParseFloat(joined);
}

size_t LevelTexts::ModeColumnGroup(MODE mode) {
  switch (mode) {
    case MODE::Hard:
      return 1;
    case MODE::SrazyHard:
      return 2;
    case MODE::Nightmare:
      return 3;
    default:
      return 0;
  }
}

std::optional<LevelConfig> LevelTexts::FindLevelConfig(std::string_view text, std::string_view fileName,
                                                       std::string_view key) {
  std::vector<std::string_view> lines = TextTable::SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string_view> fields = TextTable::SplitFields(lines[i]);
    // The first line with the key decides: if it is broken, the search ends with nullopt and a
    // later line with the same key is not tried.
    if (TextTable::Field(fields, 0) != key) continue;
    LevelConfig config;
    config.state = std::string(key);
    std::optional<int> count = TextTable::ParseInt(TextTable::Field(fields, 1));
    std::string problem;
    if (fields.size() < 3) {
      problem = "expected the key, the number of enemies and the queue separated by tabs";
    } else if (!count || *count < 0) {
      problem =
          "the number of enemies \"" + std::string(TextTable::Field(fields, 1)) + "\" is not a whole number";
    } else {
      config.numberEnemy = *count;
      // The return value can be ignored because a fault also fills `problem`, which rejects the
      // whole line below even though the other entries were read.
      ParseQueue(TextTable::Field(fields, 2), config, &problem);
      // A queue fault keeps its own message, since this check runs only without one. The count may
      // be below the queue length: 2 with three heroes passes, 4 with three does not.
      if (problem.empty() && static_cast<size_t>(config.numberEnemy) > config.listEnemy.size()) {
        problem = "the number of enemies " + std::to_string(config.numberEnemy) + " exceeds the queue of " +
                  std::to_string(config.listEnemy.size());
      }
    }
    if (!problem.empty()) {
      rf::Log::Error("level configuration text " + LineRef(fileName, i) + ": " + problem);
      return std::nullopt;
    }
    return config;
  }
  rf::Log::Error("level configuration text \"" + std::string(fileName) + "\" has no line for level " +
                 std::string(key));
  return std::nullopt;
}

bool LevelTexts::ReadEnemyStats(std::string_view text, std::string_view fileName, int level, MODE mode,
                                size_t count, std::vector<CharacterFormat>& out) {
  const std::string levelText = std::to_string(level);
  // Two leading columns, then four per mode: Hard is group 1, so its fields are 6 to 9, logged as
  // columns 7 to 10.
  const size_t first = 2 + 4 * ModeColumnGroup(mode);
  bool ok = true;
  std::vector<std::string_view> lines = TextTable::SplitLines(text);
  // Entries already in `out` count towards `count`, so pass an empty vector to get the full number
  // from this text.
  for (size_t i = 0; i < lines.size() && out.size() < count; ++i) {
    std::vector<std::string_view> fields = TextTable::SplitFields(lines[i]);
    if (TextTable::Field(fields, 0) != levelText) continue;
    std::optional<float> atk = TextTable::ParseFloat(TextTable::Field(fields, first));
    std::optional<float> def = TextTable::ParseFloat(TextTable::Field(fields, first + 1));
    std::optional<float> hp = TextTable::ParseFloat(TextTable::Field(fields, first + 2));
    std::optional<float> speed = ParseSpeed(TextTable::Field(fields, first + 3));
    if (!atk || !def || !hp || !speed) {
      rf::Log::Error("enemy stats text " + LineRef(fileName, i) + ": expected ATK, DEF, HP and speed of " +
                     std::string(EnumName(mode)) + " in columns " + std::to_string(first + 1) + " to " +
                     std::to_string(first + 4));
      // A skipped line leaves no gap: the next matching line takes its place in `out`, so
      // positions may no longer fit the queue. The false result tells the caller so.
      ok = false;
      continue;
    }
    CharacterFormat format;
    format.ATK = *atk;
    format.DEF = *def;
    format.HP = *hp;
    format.Speed = *speed;
    out.push_back(format);
  }
  if (out.size() < count) {
    rf::Log::Error("enemy stats text \"" + std::string(fileName) + "\" has " + std::to_string(out.size()) +
                   " usable lines for level " + levelText + ", the queue needs " + std::to_string(count));
    ok = false;
  }
  return ok;
}

}  // namespace game
