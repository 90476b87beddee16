#include "game/battle/CampaignTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace game::campaign {
namespace {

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

// How far into the campaign a level is: 0 (map 1, level 1) ... 74 (map 5, level 15).
int Progress(int map, int level) { return (map - 1) * 15 + (level - 1); }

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

std::string HeroFor(int map, int level, int index, bool boss) {
  return boss ? kBoss[static_cast<size_t>(map - 1)]
              : kRoster[static_cast<size_t>(map - 1)][static_cast<size_t>((level * 3 + index) % 7)];
}

std::string QueueText(const CampaignCurve& curve, int map, int level) {
  int length = curve.QueueLength(map, level);
  int armed = ArmedCount(map, level, length);
  std::string text;
  for (int i = 0; i < length; ++i) {
    bool isBoss = level == 15 && i == length - 1;
    std::string weapon;
    if (isBoss) {
      weapon = kBossWeapon[static_cast<size_t>(map - 1)];
    } else if (i >= length - armed) {
      weapon = WeaponFor(map, level, i);  // the later entries of a queue carry the weapons
    }
    if (i > 0) text += ",";
    text += HeroFor(map, level, i, isBoss);
    if (!weapon.empty()) text += "-" + weapon;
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

}  // namespace

std::string LevelConfigText(const CampaignCurve& curve, int map) {
  std::string text;
  for (int level = 1; level <= CampaignCurve::kLevels; ++level) {
    if (level > 1) text += "\n";
    text += std::to_string(map) + "-" + std::to_string(level) + "\t" +
            std::to_string(curve.QueueLength(map, level)) + "\t" + QueueText(curve, map, level);
  }
  return text;
}

std::string EnemyInfoText(const CampaignCurve& curve, int map) {
  std::string text;
  for (int level = 1; level <= CampaignCurve::kLevels; ++level) {
    int length = curve.QueueLength(map, level);
    for (int i = 0; i < length; ++i) {
      bool boss = level == 15 && i == length - 1;
      if (!text.empty()) text += "\n";
      text += std::to_string(level) + "\t" + HeroFor(map, level, i, boss);
      for (int mode = 1; mode <= CampaignCurve::kModes; ++mode) {
        EnemyStats s = curve.Enemy(map, mode, level, i, boss);
        text += "\t" + Fixed(std::round(s.atk), 0) + "\t" + Fixed(s.def, 1) + "\t" +
                Fixed(std::round(s.hp / 5.0) * 5.0, 0) + "\t" + CommaSpeed(s.speed);
      }
    }
  }
  return text;
}

std::string GoldExpText(const CampaignCurve& curve, int map) {
  std::string text;
  for (int level = 1; level <= CampaignCurve::kLevels; ++level) {
    if (level > 1) text += "\n";
    for (int mode = 1; mode <= CampaignCurve::kModes; ++mode) {
      if (mode > 1) text += "\t";
      text +=
          std::to_string(curve.Gold(map, mode, level)) + "\t" + std::to_string(curve.Exp(map, mode, level));
    }
  }
  return text;
}

}  // namespace game::campaign
