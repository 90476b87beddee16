#pragma once
// The weapon drop table: how many clashes an enemy's weapon takes before it is knocked out of
// the hand, per mode and map, for the holding arm's hit level 0-1, 2 and 3. The game reads the
// asset "WeaponConfig/WeaponDrop"; the asset is built from the text it names in `path`
// ("WeaponConfig/WeaponDropTable"):
//   20 lines, line (mode - 1) x 5 + map: a label <TAB> three whole numbers. Later lines are
//   ignored; every one of the 20 must be there with at least four fields.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ContentRecords.h"
#include "game/data/Enums.h"

namespace game {

class WeaponDrop {
 public:
  static constexpr int kModes = 4;
  static constexpr int kMaps = 5;
  static constexpr const char* kAssetPath = "WeaponConfig/WeaponDrop";
  static constexpr const char* kTextPath = "WeaponConfig/WeaponDropTable";

  std::vector<ModeWeaponDrop> listRatioDrop;  // index = MODE - 1
  std::string path;                           // the text the table was built from

  // The shipped asset. Missing or broken: logged, entries as far as read.
  static WeaponDrop Load();
  bool ReadAssetText(std::string_view text, std::string_view fileName);

  // ratioDrop of map `iIdMap` (1 ... 5) in `mode`. A mode or map the table does not hold is
  // logged and gives (1, 1, 1), the thresholds of unrated battles.
  std::array<int, 3> GetRatio(MODE mode, int iIdMap) const;

  // The build step: parses the text at resource path `s` into the table, replacing its
  // contents, and sets `path`. Faults are logged with the file and line; false when anything
  // was wrong (a broken line leaves its entry at 0, 0, 0).
  bool LoadData(std::string_view s);
  // One line: label, then three whole numbers; nullopt when it has fewer than four fields or
  // a number does not parse.
  static std::optional<MapWeaponDrop> mapWeaponDrop(std::string_view text);

  // The asset text, as the build tool writes it.
  std::string ToAssetText() const;
};

}  // namespace game
