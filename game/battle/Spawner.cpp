/*
 * Moves level records between three forms: asset text, the record in memory and the two authoring
 * texts. ReadAssetText parses a finished asset and repairs the weapon list and the enemy count so
 * that they agree with the queue. Authored followed by LoadData, or by Build with texts in hand,
 * derives the same fields from the authoring texts, and ToAssetText writes them under the keys
 * that ReadAssetText looks up. Build relies on name, levelID, mode and _idMap being set
 * beforehand, which Authored does. Problems show up as a false result or a fallback value.
 */
#include "game/battle/Spawner.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/content/AssetReader.h"
#include "engine/content/Resources.h"
#include "engine/content/TextTable.h"
#include "engine/core/Log.h"
#include "game/battle/LevelTexts.h"
#include "game/data/AssetEnum.h"
#include "game/data/LevelData.h"

namespace game {
namespace {

// Indexed by the LEVELID value, so the order must follow the enum: entry 7 is "L7". ReadLevelId's
// upper bound of 15 belongs to the same range.
constexpr std::array<std::string_view, 16> kLevelIdNames = {
    "None", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11", "L12", "L13", "L14", "L15"};

// The shortest text that reads back as the same float, without exponent ("0.85", "250").
std::string Number(float value) {
  std::array<char, 64> buffer{};
  auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  // A value whose digits do not fit the buffer is written as 0, which keeps the asset text
  // readable.
  if (error != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

// Escapes quotes and backslashes so that the text cannot end the string early: a"b becomes "a\"b".
// The cast to unsigned char matters where plain char is signed, because UTF-8 bytes above 0x7F
// would be negative there and turn into spaces.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += ' ';  // control characters have no place in ids and paths
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Accepts a level as a name or as a whole number. An absent node gives the fallback silently,
// while a present but unusable one is reported first.
LEVELID ReadLevelId(const rf::AssetNode& node, LEVELID fallback) {
  if (!node.Present()) return fallback;
  if (node.IsString()) {
    // An unknown name does not return here; it drops through to the report below.
    if (std::optional<LEVELID> id = ParseLevelId(node.AsString(""))) return *id;
  } else if (node.IsNumber()) {
    float number = node.AsFloat(-1.0f);
    // The floor test refuses fractions: 7 gives L7, while 7.5 is reported. The -1 default fails
    // the range test in the same way.
    if (number >= 0.0f && number <= 15.0f && number == std::floor(number)) {
      return static_cast<LEVELID>(static_cast<int>(number));
    }
  }
  node.ReportInvalid("a level id None, L1 ... L15");
  return fallback;
}

bool ModeSet(MODE mode) { return !EnumName(mode).empty(); }

}  // namespace

std::string_view LevelIdName(LEVELID id) {
  int value = static_cast<int>(id);
  // The range is checked while the value is still signed, since an enum variable can hold a number
  // without a member and a bad index would read outside the table.
  if (value < 0 || value >= static_cast<int>(kLevelIdNames.size())) return "";
  return kLevelIdNames[static_cast<size_t>(value)];
}

// The match is exact, so "l7" and "L07" both give no value.
std::optional<LEVELID> ParseLevelId(std::string_view name) {
  for (size_t i = 0; i < kLevelIdNames.size(); ++i) {
    if (kLevelIdNames[i] == name) return static_cast<LEVELID>(i);
  }
  return std::nullopt;
}

std::string Spawner::AssetPath(std::string_view idMap, MODE mode, int level) {
  return "EnemyInMap/" + std::string(idMap) + "/" + std::string(EnumName(mode)) + "/Spawner" +
         std::to_string(level);
}

std::string Spawner::LevelConfigPath(int map) {
  return "EnemyInMap/map" + std::to_string(map) + "/LevelConfig";
}

std::string Spawner::EnemyInfoPath(int map) { return "EnemyInMap/map" + std::to_string(map) + "/EnemyInfo"; }

Spawner Spawner::Load(const LEVEL& level) { return Load(level.IDMap, level.Mode, level.Level); }

Spawner Spawner::Load(std::string_view idMap, MODE mode, int level) {
  Spawner record;
  record.name = "Spawner" + std::to_string(level);
  record.mode = mode;  // what the asset leaves out stays what was asked for
  // A level outside 1 to 15 leaves levelID at None, but its asset is still looked up.
  if (level >= 1 && level <= kLevels) record.levelID = static_cast<LEVELID>(level);
  std::string path = AssetPath(idMap, mode, level);
  // The result of ReadAssetText is not needed here: without usable text the record keeps its empty
  // queue, and otherwise the lists have already been adjusted.
  if (std::optional<std::string> text = rf::Resources::LoadAssetText(path))
    record.ReadAssetText(*text, path + ".json");
  return record;
}

// A text that does not parse leaves the record untouched. After that, the top-level values use
// their current content as default, so an absent key keeps what the caller had set, whereas
// levelConfig and enemisFormat are replaced.
bool Spawner::ReadAssetText(std::string_view text, std::string_view fileName) {
  rf::Asset asset = rf::Asset::Parse(text, fileName);
  if (!asset.Ok()) return false;
  rf::AssetNode root = asset.Root();
  pathText = root.GetString("pathText", pathText);
  pathTextInfo = root.GetString("pathTextInfo", pathTextInfo);
  levelID = ReadLevelId(root.Child("levelID"), levelID);
  mode = GetEnum(root, "mode", mode);
  _idMap = root.GetInt("_idMap", _idMap);

  bool ok = true;
  rf::AssetNode config = root.Child("levelConfig");
  levelConfig = LevelConfig{};
  levelConfig.state = config.GetString("state", "");
  levelConfig.numberEnemy = config.GetInt("numberEnemy", 0);
  rf::AssetNode enemies = config.Child("listEnemy");
  rf::AssetNode weapons = config.Child("list_weaponID");
  if (!enemies.IsArray()) {
    enemies.ReportInvalid("an array of hero ids");
    ok = false;
  }
  // Each entry takes a slot, even an unusable one, so the following ids stay lined up with their
  // weapons.
  for (size_t i = 0; i < enemies.Size(); ++i) levelConfig.listEnemy.push_back(enemies.At(i).AsString(""));
  // Stops at the queue's length, which drops surplus weapons.
  for (size_t i = 0; i < weapons.Size() && i < levelConfig.listEnemy.size(); ++i) {
    levelConfig.list_weaponID.push_back(ReadEnum(weapons.At(i), WeaponID::None));
  }
  // The spawner reads both lists side by side and creates numberEnemy enemies from the queue:
  // a short weapon list is padded with bare hands, a count beyond the queue is cut to it.
  if (weapons.Size() != levelConfig.listEnemy.size()) {
    weapons.ReportInvalid("one weapon per queue entry (" + std::to_string(levelConfig.listEnemy.size()) +
                          ")");
    // With three enemies and two weapons the third weapon becomes None. With five weapons the loop
    // above has already stopped at three and this changes nothing.
    levelConfig.list_weaponID.resize(levelConfig.listEnemy.size(), WeaponID::None);
    ok = false;
  }
  // For a queue of four, counts of -1 and 9 both become 4, while 0 to 4 stand as they are.
  if (levelConfig.numberEnemy < 0 ||
      static_cast<size_t>(levelConfig.numberEnemy) > levelConfig.listEnemy.size()) {
    config.Child("numberEnemy").ReportInvalid("a count from 0 to the queue's length");
    levelConfig.numberEnemy = static_cast<int>(levelConfig.listEnemy.size());
    ok = false;
  }

  enemisFormat.clear();
  rf::AssetNode formats = root.Child("enemisFormat");
  for (size_t i = 0; i < formats.Size(); ++i) {
    rf::AssetNode entry = formats.At(i);
    CharacterFormat format;
    format.ID = entry.GetInt("ID", format.ID);
    format.ATK = entry.GetFloat("ATK", format.ATK);
    format.DEF = entry.GetFloat("DEF", format.DEF);
    format.HP = entry.GetFloat("HP", format.HP);
    format.Speed = entry.GetFloat("Speed", format.Speed);
    enemisFormat.push_back(format);
  }
  // Unlike the weapons, missing stats are only reported and not padded, so code that indexes
  // enemisFormat by queue position must check its size.
  if (enemisFormat.size() < levelConfig.listEnemy.size()) {
    formats.ReportInvalid("one stats entry per queue entry (" + std::to_string(levelConfig.listEnemy.size()) +
                          ")");
    ok = false;
  }
  return ok;
}

Spawner Spawner::Authored(int map, MODE mode, int level) {
  Spawner record;
  record.name = "Spawner" + std::to_string(level);
  record.pathText = LevelConfigPath(map);
  record.pathTextInfo = EnemyInfoPath(map);
  record.levelID = level >= 1 && level <= kLevels ? static_cast<LEVELID>(level) : LEVELID::None;
  record.mode = mode;
  record._idMap = map;
  return record;
}

bool Spawner::LoadData() {
  std::string configText = LevelData::GetLevelConfig(pathText);
  std::string infoText = LevelData::GetLevelEnemyInfo(pathTextInfo);
  return Build(configText, pathText + ".txt", infoText, pathTextInfo + ".txt");
}

bool Spawner::Build(std::string_view configText, std::string_view configFile, std::string_view infoText,
                    std::string_view infoFile) {
  // This test and the name test come before anything is cleared, so a refused record keeps its
  // earlier content.
  if (levelID == LEVELID::None || !ModeSet(mode)) {
    rf::Log::Error("level record \"" + name + "\" is not built: its levelID and mode must be set");
    return false;
  }
  // The first 'r' of "Spawner" is its last letter, so "Spawner12" yields "12".
  size_t r = name.find('r');
  std::string levelText = r == std::string::npos ? std::string() : name.substr(r + 1);
  std::optional<int> level = rf::TextTable::ParseInt(levelText);
  if (!level) {
    rf::Log::Error("level record \"" + name +
                   "\" is not built: its name must be \"Spawner\" and the level number");
    return false;
  }
  // A mismatch is only a warning. Both lookups below use the name's level, and levelID keeps its
  // value.
  if (*level != static_cast<int>(levelID)) {
    rf::Log::Warning("level record \"" + name + "\" has levelID " + std::string(LevelIdName(levelID)) +
                     "; the level of its name is used");
  }
  // Cleared before the lookup, so a failed build leaves an empty record instead of the previous
  // level's queue.
  levelConfig = LevelConfig{};
  enemisFormat.clear();
  // Map 2 with "Spawner7" looks for the key "2-7"; the digits go in exactly as the name spells
  // them.
  std::optional<LevelConfig> config =
      LevelTexts::FindLevelConfig(configText, configFile, std::to_string(_idMap) + "-" + levelText);
  if (!config) return false;
  levelConfig = std::move(*config);
  // The queue has to be filled first, because its length tells how many stats entries to collect.
  return LevelTexts::ReadEnemyStats(infoText, infoFile, *level, mode, levelConfig.listEnemy.size(),
                                    enemisFormat);
}

// The key names must stay in step with ReadAssetText. The record's name is not written, since Load
// rebuilds it from the level number.
std::string Spawner::ToAssetText() const {
  std::string text = "{\n";
  text += "  \"pathText\": " + Quoted(pathText) + ",\n";
  text += "  \"pathTextInfo\": " + Quoted(pathTextInfo) + ",\n";
  text += "  \"levelID\": " + Quoted(LevelIdName(levelID)) + ",\n";
  text += "  \"mode\": " + Quoted(ModeSet(mode) ? EnumName(mode) : "None") + ",\n";
  text += "  \"_idMap\": " + std::to_string(_idMap) + ",\n";
  text += "  \"levelConfig\": {\n";
  text += "    \"state\": " + Quoted(levelConfig.state) + ",\n";
  text += "    \"numberEnemy\": " + std::to_string(levelConfig.numberEnemy) + ",\n";
  std::string enemies;
  std::string weapons;
  for (size_t i = 0; i < levelConfig.listEnemy.size(); ++i) {
    if (i > 0) enemies += ", ";
    enemies += Quoted(levelConfig.listEnemy[i]);
  }
  // The weapons have a loop of their own because nothing here guarantees that both lists are
  // equally long.
  for (size_t i = 0; i < levelConfig.list_weaponID.size(); ++i) {
    if (i > 0) weapons += ", ";
    weapons += Quoted(EnumName(levelConfig.list_weaponID[i]));
  }
  text += "    \"listEnemy\": [" + enemies + "],\n";
  text += "    \"list_weaponID\": [" + weapons + "]\n";
  text += "  },\n";
  text += "  \"enemisFormat\": [";
  for (size_t i = 0; i < enemisFormat.size(); ++i) {
    const CharacterFormat& f = enemisFormat[i];
    text += i > 0 ? ",\n    " : "\n    ";
    text += "{\"ATK\": " + Number(f.ATK) + ", \"DEF\": " + Number(f.DEF) + ", \"HP\": " + Number(f.HP) +
            ", \"Speed\": " + Number(f.Speed) + "}";
  }
  text += enemisFormat.empty() ? "]\n" : "\n  ]\n";
  text += "}\n";
  return text;
}

}  // namespace game
