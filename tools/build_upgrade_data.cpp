// Builds the upgrade-cost asset "UpgradeData/GoldGemUpgradeData" from its authoring texts
// "<source>/Gold_Gem_Upgrade_1" ... "_17" (tab-separated level, gold, gem; 15 lines each).
//
//   build_upgrade_data [--resources DIR] [--check] [SOURCE]
//
// SOURCE is a resource path, "UpgradeData/Source" by default. Without --check the asset is
// written into the resource folder; with --check nothing is written and the exit status says
// whether the shipped asset equals a fresh build (0) or not (1). Any fault in the texts is
// logged with its file and line and gives exit status 2 without writing.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/data/GoldGemUpgradeData.h"

int main(int argc, char** argv) {
  std::string source = "UpgradeData/Source";
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg == "--resources" && i + 1 < argc) {
      rf::Resources::SetRoot(argv[++i]);
    } else if (!arg.empty() && arg.front() != '-') {
      source = std::string(arg);
    } else {
      std::fprintf(stderr, "usage: build_upgrade_data [--resources DIR] [--check] [SOURCE]\n");
      return 2;
    }
  }

  game::GoldGemUpgradeData data;
  if (!data.LoadData(source)) {
    std::fprintf(stderr, "build_upgrade_data: the texts under \"%s\" have faults; nothing written\n",
                 source.c_str());
    return 2;
  }
  std::string text = data.ToAssetText();
  std::string target(game::GoldGemUpgradeData::kAssetPath);

  if (check) {
    std::optional<std::string> shipped = rf::Resources::LoadAssetText(target);
    if (shipped && *shipped == text) {
      std::printf("%s.json is up to date\n", target.c_str());
      return 0;
    }
    std::printf("%s.json differs from a fresh build of %s\n", target.c_str(), source.c_str());
    return 1;
  }

  std::string path = rf::Resources::FullPath(target, "json");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "build_upgrade_data: cannot write %s\n", path.c_str());
    return 2;
  }
  std::printf("wrote %s\n", path.c_str());
  return 0;
}
