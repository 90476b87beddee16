// Builds the campaign's level content: from the two authoring texts of each map,
// "EnemyInMap/map<n>/LevelConfig" and "EnemyInMap/map<n>/EnemyInfo", the 300 level records
// "EnemyInMap/map<n>/<MODE>/Spawner<level>" (5 maps x 4 modes x 15 levels); and from the
// weapon drop text "WeaponConfig/WeaponDropTable" the asset "WeaponConfig/WeaponDrop".
//
//   build_spawners [--resources DIR] [--texts] [--check]
//
// Without options the assets are rebuilt from the texts. --texts first writes the texts from
// the rules below (tune them by hand afterwards, then run without --texts). --check writes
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
#include "game/battle/Spawner.h"
#include "game/weapons/WeaponDropData.h"

namespace {

using game::Spawner;

// ---- The rules the texts were first written from ----

// Seven regulars per map (a level's queue takes consecutive ones, so no hero repeats) and the
// boss who closes level 15.
constexpr std::array<std::array<const char*, 7>, 5> kRoster = {{
    {"C2", "C5", "C12", "C3", "C9", "C1", "C14"},
    {"C7", "C10", "C13", "C4", "C6", "C15", "C2"},
    {"C8", "C14", "C1", "C16", "C9", "C5", "C12"},
    {"C6", "C11", "C3", "C15", "C10", "C17", "C13"},
    {"C4", "C16", "C8", "C11", "C7", "C14", "C6"},
}};
constexpr std::array<const char*, 5> kBoss = {"C16", "C11", "C4", "C8", "C17"};
constexpr std::array<const char*, 5> kBossWeapon = {"W1", "W12", "W13", "W15", "W17"};

// Weapons by weight.
constexpr std::array<const char*, 4> kLight = {"W3", "W4", "W7", "W2"};
constexpr std::array<const char*, 6> kMedium = {"W6", "W8", "W10", "W14", "W16", "W1"};
constexpr std::array<const char*, 6> kHeavy = {"W5", "W11", "W12", "W13", "W9", "W15"};

// Per mode: attack, defence and health factors, speed added.
constexpr std::array<double, 4> kAtkFactor = {1.0, 1.2, 1.45, 1.75};
constexpr std::array<double, 4> kDefFactor = {1.0, 1.15, 1.3, 1.5};
constexpr std::array<double, 4> kHpFactor = {1.0, 1.25, 1.55, 1.9};
constexpr std::array<double, 4> kSpeedAdd = {0.0, 0.05, 0.1, 0.15};

// How far into the campaign a level is: 0 (map 1, level 1) ... 74 (map 5, level 15).
int Progress(int map, int level) { return (map - 1) * 15 + (level - 1); }

// Enemies of a level: one on the first levels of map 1, up to five later; on level 15 the
// last of as many as level 14 has is the boss.
int QueueLength(int map, int level) {
  if (level == 15) return QueueLength(map, 14);
  return std::min(5, 1 + (level - 1 + 2 * (map - 1)) / 4);
}

// Armed enemies of a queue: none at first, all of them from the middle of map 2 on.
int ArmedCount(int map, int level, int length) {
  double share = std::clamp((Progress(map, level) - 2) / 30.0, 0.0, 1.0);
  return static_cast<int>(std::lround(length * share));
}

std::string WeaponFor(int map, int level, int index) {
  int p = Progress(map, level);
  // A fixed scatter over the lists: one pick in three comes from the lighter list.
  size_t h = static_cast<size_t>(map * 131 + level * 31 + index * 17);
  size_t k = h / 3;
  if (p < 20) return kLight[h % kLight.size()];
  if (p < 45) return (h % 3 == 0) ? kLight[k % kLight.size()] : kMedium[k % kMedium.size()];
  return (h % 3 == 0) ? kMedium[k % kMedium.size()] : kHeavy[k % kHeavy.size()];
}

std::string QueueText(int map, int level) {
  int length = QueueLength(map, level);
  int armed = ArmedCount(map, level, length);
  bool boss = level == 15;
  const auto& roster = kRoster[static_cast<size_t>(map - 1)];
  std::string text;
  for (int i = 0; i < length; ++i) {
    bool isBoss = boss && i == length - 1;
    std::string hero =
        isBoss ? kBoss[static_cast<size_t>(map - 1)] : roster[static_cast<size_t>((level * 3 + i) % 7)];
    std::string weapon;
    if (isBoss) {
      weapon = kBossWeapon[static_cast<size_t>(map - 1)];
    } else if (i >= length - armed) {
      weapon = WeaponFor(map, level, i);  // the later entries of a queue carry the weapons
    }
    if (i > 0) text += ",";
    text += hero;
    if (!weapon.empty()) text += "-" + weapon;
  }
  return text;
}

std::string LevelConfigText(int map) {
  std::string text;
  for (int level = 1; level <= Spawner::kLevels; ++level) {
    if (level > 1) text += "\n";
    text += std::to_string(map) + "-" + std::to_string(level) + "\t" +
            std::to_string(QueueLength(map, level)) + "\t" + QueueText(map, level);
  }
  return text;
}

std::string Fixed(double value, int decimals) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// A speed written with a decimal comma, two decimals.
std::string CommaSpeed(double value) {
  std::string text = Fixed(value, 2);
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string EnemyLine(int map, int level, int index, bool boss, const std::string& hero) {
  int p = Progress(map, level);
  double rank = 1.0 + 0.04 * index;  // later entries of a queue are a little stronger
  double atk = (35.0 + 1.6 * p) * rank * (boss ? 1.3 : 1.0);
  double def = (3.0 + 0.25 * p) * rank * (boss ? 1.3 : 1.0);
  double hp = (250.0 + 10.0 * p) * rank * (boss ? 1.8 : 1.0);
  double speed = 0.8 + 0.006 * p + (boss ? 0.05 : 0.0);
  std::string line = std::to_string(level) + "\t" + hero;
  for (size_t m = 0; m < 4; ++m) {
    line += "\t" + Fixed(std::round(atk * kAtkFactor[m]), 0) + "\t" + Fixed(def * kDefFactor[m], 1) + "\t" +
            Fixed(std::round(hp * kHpFactor[m] / 5.0) * 5.0, 0) + "\t" + CommaSpeed(speed + kSpeedAdd[m]);
  }
  return line;
}

std::string EnemyInfoText(int map) {
  std::string text;
  for (int level = 1; level <= Spawner::kLevels; ++level) {
    int length = QueueLength(map, level);
    const auto& roster = kRoster[static_cast<size_t>(map - 1)];
    for (int i = 0; i < length; ++i) {
      bool boss = level == 15 && i == length - 1;
      std::string hero =
          boss ? kBoss[static_cast<size_t>(map - 1)] : roster[static_cast<size_t>((level * 3 + i) % 7)];
      if (!text.empty()) text += "\n";
      text += EnemyLine(map, level, i, boss, hero);
    }
  }
  return text;
}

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
    for (int map = 1; map <= Spawner::kMaps; ++map) {
      status = std::max(status, rf::GeneratedResource::CheckOrWrite(Spawner::LevelConfigPath(map), "txt",
                                                                    LevelConfigText(map), check));
      status = std::max(status, rf::GeneratedResource::CheckOrWrite(Spawner::EnemyInfoPath(map), "txt",
                                                                    EnemyInfoText(map), check));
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
