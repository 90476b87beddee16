#pragma once
// The gold and experience a won campaign level pays: one asset per map and mode,
// "GoldExp/map<n>/GoldExp<MODE>", with one entry per level in level order.
//
// The assets are built from one authoring text per map, "GoldExp/map<n>/GoldExpMap<n>": line
// k is level k + 1, eight tab-separated whole numbers, gold and experience of Normal, Hard,
// SrazyHard and Nightmare. tools/build_gold_exp writes the assets; the game loads them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ContentRecords.h"
#include "game/data/Enums.h"

namespace game {

class GoldExp {
 public:
  static constexpr int kMaps = 5;
  static constexpr int kLevels = 15;

  int idMap = 1;
  MODE mode = MODE::Normal;
  std::vector<GoldExpMap> listGoldExpRewardMap;  // idMap "3-7": map 3, level 7

  // "GoldExp/map3/GoldExpHard".
  static std::string AssetPath(int map, MODE mode);
  // "GoldExp/map3/GoldExpMap3" for "map3".
  static std::string TextPath(std::string_view mapPath);

  // The finished asset of a map and mode. Missing or broken: logged, entries as far as read.
  static GoldExp Load(int map, MODE mode);
  bool ReadAssetText(std::string_view text, std::string_view fileName);
  // The entry of `level` (1 ... 15); nullopt when the asset has none.
  std::optional<GoldExpMap> Level(int level) const;

  // The import step for this asset's `mode`: reads the map's text ("map3": the number after
  // the "p"; a number of 0 loads nothing). Faults are logged with the file and line; false
  // when anything was wrong.
  bool LoadData(std::string_view mapPath);
  // The asset text, as the build tool writes it.
  std::string ToAssetText() const;
};

}  // namespace game
