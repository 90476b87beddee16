/*
 * Holds the gold and experience each level of a map pays in one mode. The table comes either from
 * a JSON asset, through Load and ReadAssetText, or from a tab-separated authoring text, through
 * LoadData. ToAssetText writes the JSON form, so LoadData followed by ToAssetText converts one
 * into the other. Level reads an entry from whichever source filled the list.
 */
#include "game/economy/GoldExp.h"

#include "engine/content/AssetReader.h"
#include "engine/content/Resources.h"
#include "engine/content/TextTable.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// Columns of a mode in the authoring text: gold, then experience.
size_t GoldColumn(MODE mode) {
  // The eight columns form four pairs. Hard finds gold in column 2 and experience in 3; a mode not
  // named here uses 0 and 1.
  switch (mode) {
    case MODE::Hard:
      return 2;
    case MODE::SrazyHard:
      return 4;
    case MODE::Nightmare:
      return 6;
    default:
      return 0;
  }
}

}  // namespace

std::string GoldExp::AssetPath(int map, MODE mode) {
  return "GoldExp/map" + std::to_string(map) + "/GoldExp" + std::string(EnumName(mode));
}

// "map3" becomes "GoldExp/map3/GoldExpMap3"; the number is whatever follows the first 'p'.
std::string GoldExp::TextPath(std::string_view mapPath) {
  size_t p = mapPath.find('p');
  std::string_view number = p == std::string_view::npos ? std::string_view() : mapPath.substr(p + 1);
  return "GoldExp/" + std::string(mapPath) + "/GoldExpMap" + std::string(number);
}

GoldExp GoldExp::Load(int map, MODE mode) {
  GoldExp data;
  // Set before reading, because ReadAssetText falls back on them when the asset lacks these
  // fields.
  data.idMap = map;
  data.mode = mode;
  std::string path = AssetPath(map, mode);
  // If the asset cannot be loaded, the result keeps its map and mode but has no levels, so Level
  // returns nothing.
  if (std::optional<std::string> text = rf::Resources::LoadAssetText(path))
    data.ReadAssetText(*text, path + ".json");
  return data;
}

// An unknown mode name makes the result false, yet the levels are still read. Text that does not
// parse, or a list that is not an array, leaves the previous levels in place.
bool GoldExp::ReadAssetText(std::string_view text, std::string_view fileName) {
  rf::Asset asset = rf::Asset::Parse(text, fileName);
  if (!asset.Ok()) return false;
  rf::AssetNode root = asset.Root();
  idMap = root.GetInt("idMap", idMap);
  std::string modeName = root.GetString("mode", EnumName(mode));
  bool ok = true;
  if (std::optional<MODE> parsed = EnumParse<MODE>(modeName)) {
    mode = *parsed;
  } else {
    root.Child("mode").ReportInvalid("a mode name");
    ok = false;
  }
  rf::AssetNode list = root.Child("listGoldExpRewardMap");
  if (!list.IsArray()) {
    list.ReportInvalid("an array of levels");
    return false;
  }
  listGoldExpRewardMap.clear();
  for (size_t i = 0; i < list.Size(); ++i) {
    rf::AssetNode entry = list.At(i);
    listGoldExpRewardMap.push_back(
        GoldExpMap{entry.GetString("idMap", ""), entry.GetInt("gold", 0), entry.GetInt("exp", 0)});
  }
  return ok;
}

std::optional<GoldExpMap> GoldExp::Level(int level) const {
  // Levels count from 1, so level 1 is entry 0, and a level outside the table gives nullopt.
  if (level < 1 || level > static_cast<int>(listGoldExpRewardMap.size())) return std::nullopt;
  return listGoldExpRewardMap[static_cast<size_t>(level - 1)];
}

// `mode` must be set before the call, since it picks the columns. The list is emptied first, so an
// early failure leaves no levels from a previous map.
bool GoldExp::LoadData(std::string_view mapPath) {
  listGoldExpRewardMap.clear();
  size_t p = mapPath.find('p');
  std::optional<int> number =
      p == std::string_view::npos ? std::nullopt : rf::TextTable::ParseInt(mapPath.substr(p + 1));
  if (!number) {
    rf::Log::Error("gold and experience: \"" + std::string(mapPath) + "\" is not a map id like map3");
    return false;
  }
  // Map 0 returns false without an error line, unlike an id that cannot be read.
  if (*number == 0) return false;
  idMap = *number;
  std::string path = TextPath(mapPath);
  std::optional<std::string> text = rf::Resources::LoadText(path);
  if (!text) return false;  // logged by Resources
  bool ok = true;
  size_t column = GoldColumn(mode);
  std::vector<std::string_view> lines = rf::TextTable::SplitLines(*text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Only a blank last line is skipped; a blank line in the middle is reported and still counts
    // as a level.
    if (rf::TextTable::Trim(lines[i]).empty() && i + 1 == lines.size()) break;  // a final line feed
    std::vector<std::string_view> fields = rf::TextTable::SplitFields(lines[i]);
    std::optional<int> gold = rf::TextTable::ParseInt(rf::TextTable::Field(fields, column));
    std::optional<int> exp = rf::TextTable::ParseInt(rf::TextTable::Field(fields, column + 1));
    // All eight fields are checked although this mode uses two, so a bad number in another mode's
    // columns is reported too.
    bool wholeLine = fields.size() == 8;
    for (size_t c = 0; wholeLine && c < 8; ++c) wholeLine = rf::TextTable::ParseInt(fields[c]).has_value();
    if (!gold || !exp || !wholeLine) {
      rf::Log::Error("gold and experience text \"" + path + ".txt\" line " + std::to_string(i + 1) +
                     ": expected eight whole numbers separated by tabs");
      ok = false;
    }
    std::string id = std::to_string(idMap) + "-" + std::to_string(i + 1);
    listGoldExpRewardMap.push_back(GoldExpMap{id, gold.value_or(0), exp.value_or(0)});
  }
  return ok;
}

std::string GoldExp::ToAssetText() const {
  std::string text = "{\n  \"idMap\": " + std::to_string(idMap) + ",\n  \"mode\": \"" +
                     std::string(EnumName(mode)) + "\",\n  \"listGoldExpRewardMap\": [\n";
  for (size_t i = 0; i < listGoldExpRewardMap.size(); ++i) {
    const GoldExpMap& entry = listGoldExpRewardMap[i];
    text += "    {\"idMap\": \"" + entry.idMap + "\", \"gold\": " + std::to_string(entry.gold) +
            ", \"exp\": " + std::to_string(entry.exp) + "}";
    // JSON allows no comma after the last element, so that one gets only a line feed.
    text += i + 1 < listGoldExpRewardMap.size() ? ",\n" : "\n";
  }
  text += "  ]\n}\n";
  return text;
}

}  // namespace game
