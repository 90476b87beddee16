/*
 * Holds the gold and gem price of each hero's upgrade steps and moves that table between three
 * forms. The game calls Load, which parses the finished JSON asset through ReadAssetText. The
 * build step calls LoadData to import tab-separated texts and ToAssetText to write the JSON that
 * ReadAssetText expects, so the key names in those two methods must stay equal. Both readers carry
 * on after a partial fault, so a false result can come with a partly filled table.
 */
#include "game/data/GoldGemUpgradeData.h"

#include <optional>

#include "engine/content/AssetReader.h"
#include "engine/content/Resources.h"
#include "engine/content/TextTable.h"
#include "engine/core/Log.h"

namespace game {

using rf::TextTable;

// Does not pass on the result of ReadAssetText: the caller gets a table even when the asset is
// missing or faulty, with 0 for prices that were not read.
GoldGemUpgradeData GoldGemUpgradeData::Load() {
  GoldGemUpgradeData data;
  std::string fileName = std::string(kAssetPath) + ".json";
  if (std::optional<std::string> text = rf::Resources::LoadAssetText(kAssetPath)) {
    data.ReadAssetText(*text, fileName);
  }
  return data;
}

// Does not clear `container` first; entries the text does not reach keep their earlier values,
// which are 0 in a fresh table.
bool GoldGemUpgradeData::ReadAssetText(std::string_view text, std::string_view fileName) {
  rf::Asset asset = rf::Asset::Parse(text, fileName);
  if (!asset.Ok()) return false;
  rf::AssetNode heroes = asset.Root().Child("container");
  // A wrong count is reported but does not stop the reading. With 16 heroes, indices 0 to 15 are
  // filled, the last hero is left untouched and the result is false.
  if (!heroes.IsArray() || heroes.Size() != kHeroes) {
    heroes.ReportInvalid("an array of " + std::to_string(kHeroes) + " heroes");
    if (!heroes.IsArray()) return false;
  }
  bool ok = heroes.Size() == kHeroes;
  for (size_t hero = 0; hero < container.size() && hero < heroes.Size(); ++hero) {
    rf::AssetNode levels = heroes.At(hero).Child("listGoldGem");
    if (!levels.IsArray() || levels.Size() != kLevels) {
      levels.ReportInvalid("an array of " + std::to_string(kLevels) + " prices");
      ok = false;
    }
    for (size_t level = 0; level < kLevels && level < levels.Size(); ++level) {
      rf::AssetNode entry = levels.At(level);
      GoldGemUpgrade& cost = container[hero].listGoldGem[level];
      cost.level = entry.GetInt("level", 0);
      cost.gold = entry.GetInt("gold", 0);
      cost.gem = entry.GetInt("gem", 0);
    }
  }
  return ok;
}

bool GoldGemUpgradeData::LoadData(std::string_view folder) {
  bool ok = true;
  for (int hero = 0; hero < kHeroes; ++hero) {
    GoldGemUpgradeContainer& costs = container[static_cast<size_t>(hero)];
    // Cleared before the text is opened, so a missing or faulty text leaves zeros and not prices
    // from an earlier import.
    costs = GoldGemUpgradeContainer{};
    // The texts are numbered from 1 and the array from 0: index 0 reads "Gold_Gem_Upgrade_1" and
    // index 16 reads "Gold_Gem_Upgrade_17".
    std::string path = std::string(folder) + "/Gold_Gem_Upgrade_" + std::to_string(hero + 1);
    std::optional<std::string> text = rf::Resources::LoadText(path);
    if (!text) {
      ok = false;  // logged by Resources
      continue;
    }
    std::vector<std::string_view> lines = TextTable::SplitLines(*text);
    for (int level = 0; level < kLevels; ++level) {
      // A short text is logged once and ends this hero, since the later lines would be missing
      // too. A line that does not parse, further down, skips just its own entry.
      if (level >= static_cast<int>(lines.size())) {
        rf::Log::Error("upgrade cost text \"" + path + ".txt\" has " + std::to_string(lines.size()) +
                       " lines; " + std::to_string(kLevels) + " are needed");
        ok = false;
        break;
      }
      std::vector<std::string_view> fields = TextTable::SplitFields(lines[static_cast<size_t>(level)]);
      std::optional<int> number = TextTable::ParseInt(TextTable::Field(fields, 0));
      std::optional<int> gold = TextTable::ParseInt(TextTable::Field(fields, 1));
      std::optional<int> gem = TextTable::ParseInt(TextTable::Field(fields, 2));
      if (!number || !gold || !gem) {
        rf::Log::Error("upgrade cost text \"" + path + ".txt\" line " + std::to_string(level + 1) +
                       ": expected level, gold and gem as whole numbers separated by tabs");
        ok = false;
        continue;
      }
      // Reached only when all three numbers parsed, so no entry is half filled. The line's
      // position picks the slot; the number in the first field is merely stored.
      costs.listGoldGem[static_cast<size_t>(level)] = GoldGemUpgrade{*number, *gold, *gem};
    }
  }
  return ok;
}

std::string GoldGemUpgradeData::ToAssetText() const {
  // Written by hand: whole numbers only, one price per line keeps diffs readable.
  std::string text = "{\n  \"container\": [\n";
  for (size_t hero = 0; hero < container.size(); ++hero) {
    text += "    {\n      \"listGoldGem\": [\n";
    const auto& list = container[hero].listGoldGem;
    for (size_t level = 0; level < list.size(); ++level) {
      const GoldGemUpgrade& cost = list[level];
      text += "        {\"level\": " + std::to_string(cost.level) +
              ", \"gold\": " + std::to_string(cost.gold) + ", \"gem\": " + std::to_string(cost.gem) + "}";
      // JSON allows no comma after the last element: with 15 prices, index 13 gets ",\n" and index
      // 14 gets "\n".
      text += level + 1 < list.size() ? ",\n" : "\n";
    }
    text += "      ]\n    }";
    text += hero + 1 < container.size() ? ",\n" : "\n";
  }
  text += "  ]\n}\n";
  return text;
}

}  // namespace game
