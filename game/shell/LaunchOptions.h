#pragma once
// What the command line asked of this run, for the scenes that honour it (development
// scenes, the battle started directly, the autoplay bot, the local advertising service).
#include <string>
#include <string_view>

#include "engine/core/ProcessReset.h"

namespace game {

struct LaunchOptions {
  static inline bool headless = false;
  static inline bool autoplay = false;
  static inline std::string hero;   // "C5"; "" = the profile's choice
  static inline std::string level;  // "map1/Normal/1"; "" = none
  static inline std::string ads;    // "complete", "skip", "unavailable"; "" = the default
  // Development keys (A wins a battle, A/D restart an enemy's sweep, S spends a battle's
  // stamina, J drops an item capsule, R picks the items again): only in runs started in a
  // named scene, because a player steers with the same keys.
  static inline bool developerKeys = false;
  // --battles N: the run ends after N battle results (0 = no limit).
  static inline int battles = 0;

  // Whether the development key `name` went down this frame (never in a player's run).
  static bool DeveloperKeyDown(std::string_view name);

  static void Reset() {
    headless = autoplay = developerKeys = false;
    battles = 0;
    hero.clear();
    level.clear();
    ads.clear();
  }
};

inline const rf::ProcessReset resetLaunchOptions{&LaunchOptions::Reset};

}  // namespace game
