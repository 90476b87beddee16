// Builds the progression content: the experience table "PlayerLevel/PlayerLevel", the
// gold-and-experience texts "GoldExp/map<n>/GoldExpMap<n>" (n = 1 ... 5) and, from those
// texts, the twenty assets "GoldExp/map<n>/GoldExp<MODE>".
//
//   build_progression_tables [--resources DIR] [--texts] [--check]
//
// Without options the assets are rebuilt from the texts. --texts first writes the texts: the
// gold and experience from the difficulty curve "EnemyInMap/CampaignCurve", the experience
// table from the growth rule below (the texts may then be tuned by hand; run without --texts after
// that). --check writes nothing: the exit status says whether the shipped assets equal a fresh
// build of the shipped texts (0) or not (1); with --texts it also compares the texts with the
// rules. A fault in a text gives exit status 2 without writing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/GeneratedResource.h"
#include "engine/content/Resources.h"
#include "game/battle/CampaignCurve.h"
#include "game/battle/CampaignTexts.h"
#include "game/economy/GoldExp.h"
#include "game/economy/PlayerLevelManager.h"

namespace {

constexpr game::MODE kModes[] = {game::MODE::Normal, game::MODE::Hard, game::MODE::SrazyHard,
                                 game::MODE::Nightmare};
constexpr int kPlayerLevels = 100;

// The experience from level L - 1 to L (L = 2 ... 100), a multiple of 5.
long long Step(int level) {
  double n = level - 2;
  return std::llround((50.0 + 15.0 * n + 0.6 * n * n) / 5.0) * 5;
}

std::string PlayerLevelText() {
  std::string text = "1\t0";
  for (int level = 2; level <= kPlayerLevels; ++level) {
    text += "\n" + std::to_string(level) + "\t" + std::to_string(Step(level));
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = rf::GeneratedResource::ParseOptions(argc, argv, "build_progression_tables");
  if (!options) return 2;
  const bool texts = options->texts;
  const bool check = options->check;

  int status = 0;
  if (texts) {
    status = std::max(status, rf::GeneratedResource::CheckOrWrite(game::PlayerLevelManager::kTablePath, "txt",
                                                                  PlayerLevelText(), check));
    std::optional<game::CampaignCurve> curve = game::CampaignCurve::Load();
    if (!curve) return 2;
    for (int map = 1; map <= game::GoldExp::kMaps; ++map) {
      std::string mapPath = "map" + std::to_string(map);
      status = std::max(status,
                        rf::GeneratedResource::CheckOrWrite(game::GoldExp::TextPath(mapPath), "txt",
                                                            game::campaign::GoldExpText(*curve, map), check));
    }
    if (status == 2) return 2;
  }
  for (int map = 1; map <= game::GoldExp::kMaps; ++map) {
    for (game::MODE mode : kModes) {
      game::GoldExp data;
      data.mode = mode;
      if (!data.LoadData("map" + std::to_string(map))) {
        std::fprintf(stderr, "build_progression_tables: the text of map%d has faults; nothing written\n",
                     map);
        return 2;
      }
      int result = rf::GeneratedResource::CheckOrWrite(game::GoldExp::AssetPath(map, mode), "json",
                                                       data.ToAssetText(), check);
      if (result == 2) return 2;
      status = std::max(status, result);
    }
  }
  if (check && status == 0) std::printf("progression tables are up to date\n");
  return status;
}
