// Builds the campaign's level content: from the two authoring texts of each map,
// "EnemyInMap/map<n>/LevelConfig" and "EnemyInMap/map<n>/EnemyInfo", the 300 level records
// "EnemyInMap/map<n>/<MODE>/Spawner<level>" (5 maps x 4 modes x 15 levels); and from the
// weapon drop text "WeaponConfig/WeaponDropTable" the asset "WeaponConfig/WeaponDrop".
//
//   build_spawners [--resources DIR] [--texts] [--check]
//
// Without options the assets are rebuilt from the texts. --texts first writes the level texts
// from the difficulty curve "EnemyInMap/CampaignCurve" and the cast rules of
// game/battle/CampaignTexts, and the drop text from the rule below. --check writes
// nothing: exit status 0 when the shipped assets equal a fresh build of the shipped texts, 1
// when not; with --texts it also compares the texts with the rules. A fault in a text gives
// exit status 2 and nothing is written.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/GeneratedResource.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/battle/CampaignCurve.h"
#include "game/battle/CampaignTexts.h"
#include "game/battle/Spawner.h"
#include "game/weapons/WeaponDropData.h"

namespace {

using game::Spawner;

// Enemy weapons last longer on harder modes and later maps; a hurt arm loses them sooner.
std::string WeaponDropText() {
  std::string text;
  for (int mode = 0; mode < game::WeaponDrop::kModes; ++mode) {
    for (int map = 0; map < game::WeaponDrop::kMaps; ++map) {
      int first = 2 + mode + (map + 1) / 2;
      if (!text.empty()) text += "\n";
      text += std::string(game::EnumName(Spawner::kModes[mode])) + " map" + std::to_string(map + 1) + "\t" +
              std::to_string(first) + "\t" + std::to_string(std::max(1, first - 1)) + "\t" +
              std::to_string(std::max(1, first - 2));
    }
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = rf::GeneratedResource::ParseOptions(argc, argv, "build_spawners");
  if (!options) return 2;
  const bool texts = options->texts;
  const bool check = options->check;

  int status = 0;
  if (texts) {
    std::optional<game::CampaignCurve> curve = game::CampaignCurve::Load();
    if (!curve) return 2;
    for (int map = 1; map <= Spawner::kMaps; ++map) {
      status = std::max(
          status, rf::GeneratedResource::CheckOrWrite(Spawner::LevelConfigPath(map), "txt",
                                                      game::campaign::LevelConfigText(*curve, map), check));
      status = std::max(
          status, rf::GeneratedResource::CheckOrWrite(Spawner::EnemyInfoPath(map), "txt",
                                                      game::campaign::EnemyInfoText(*curve, map), check));
    }
    status = std::max(status, rf::GeneratedResource::CheckOrWrite(game::WeaponDrop::kTextPath, "txt",
                                                                  WeaponDropText(), check));
    if (status == 2) return 2;
  }

  // Build everything first, so that a fault anywhere writes nothing.
  std::vector<std::pair<std::string, std::string>> assets;
  bool faults = false;
  for (int map = 1; map <= Spawner::kMaps; ++map) {
    for (game::MODE mode : Spawner::kModes) {
      for (int level = 1; level <= Spawner::kLevels; ++level) {
        Spawner record = Spawner::Authored(map, mode, level);
        if (!record.LoadData()) faults = true;
        assets.emplace_back(Spawner::AssetPath("map" + std::to_string(map), mode, level),
                            record.ToAssetText());
      }
    }
  }
  game::WeaponDrop drop;
  if (!drop.LoadData(game::WeaponDrop::kTextPath)) faults = true;
  assets.emplace_back(game::WeaponDrop::kAssetPath, drop.ToAssetText());
  if (faults) {
    std::fprintf(stderr, "build_spawners: the texts have faults (see above); nothing written\n");
    return 2;
  }

  int written = 0;
  for (const auto& [resource, text] : assets) {
    int result = rf::GeneratedResource::CheckOrWrite(resource, "json", text, check);
    if (result == 2) return 2;
    status = std::max(status, result);
    if (!check) ++written;
  }
  if (check) {
    if (status == 0) std::printf("campaign content is up to date (%zu assets)\n", assets.size());
  } else {
    std::printf("wrote %d assets\n", written);
  }
  return status;
}
