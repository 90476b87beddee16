#pragma once
// One balance fight: a headless child process of this executable that plays one campaign battle
// with the autoplay bot and ends after its result line, read back from the child's trace.
#include <string>

#include "app/SimOptions.h"

namespace app::sim {

struct FightSpec {
  LevelChoice level;
  std::string hero;
  int seed = 1;
  std::string profilePath;
  std::string tracePath;
};

struct FightResult {
  bool ended = false;  // the battle reached its result line
  bool win = false;
  int stars = 0;
  double clock = 0;  // the battle clock, seconds
  double hpLeft = 0;
  bool revived = false;
  double hazardDamage = 0;  // taken by the enemies
  double blowDamage = 0;
  std::string failure;  // why the child could not be run or read, "" when it ran
};

// Reads the last result line of a trace ("kind":"state","name":"result"); ended = false when none.
FightResult ReadResultFromTrace(const std::string& tracePath);

// Runs the fight to its end (or the options' time limit) and reads its result.
FightResult RunFight(const std::string& executable, const FightSpec& spec, const SimOptions& options);

}  // namespace app::sim
