#pragma once
// The upgrade costs of every hero, asset "UpgradeData/GoldGemUpgradeData". Entry L of a hero
// is the price of raising one stat from level L to L + 1 (L = 0 ... 14).
//
// The asset is made from the authoring texts "<folder>/Gold_Gem_Upgrade_<n>" (n = 1 ... 17)
// by tools/build_upgrade_data; the game only loads the finished asset.
#include <array>
#include <string>
#include <string_view>

namespace game {

struct GoldGemUpgrade {
  int level = 0;
  int gold = 0;
  int gem = 0;

  bool operator==(const GoldGemUpgrade&) const = default;
};

struct GoldGemUpgradeContainer {
  std::array<GoldGemUpgrade, 15> listGoldGem{};

  bool operator==(const GoldGemUpgradeContainer&) const = default;
};

class GoldGemUpgradeData {
 public:
  static constexpr int kHeroes = 17;
  static constexpr int kLevels = 15;
  static constexpr std::string_view kAssetPath = "UpgradeData/GoldGemUpgradeData";

  std::array<GoldGemUpgradeContainer, kHeroes> container{};

  // Reads the finished asset. Missing or broken entries are logged and stay 0.
  static GoldGemUpgradeData Load();
  // Reads an asset's text; `fileName` names it in log lines. Returns false on any fault.
  bool ReadAssetText(std::string_view text, std::string_view fileName);

  // The import step: fills `container` from the texts "<folder>/Gold_Gem_Upgrade_1" ...
  // "_17" (resource paths), the first 15 lines of each: level, gold and gem separated by
  // tabs. A missing text or a line that does not parse is logged with its file and line and
  // leaves that entry 0; returns false when anything was wrong.
  bool LoadData(std::string_view folder);

  // The asset text of this table, as the build tool writes it.
  std::string ToAssetText() const;

  bool operator==(const GoldGemUpgradeData&) const = default;
};

}  // namespace game
