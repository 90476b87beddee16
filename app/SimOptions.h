#pragma once
// The balance tool's command line: `ragfight sim --levels ... --heroes ... --seeds N
// --upgrades none|earned|N --jobs N --ads ... --out DIR`.
#include <optional>
#include <string>
#include <vector>

namespace app::sim {

// One campaign level, in the words of --level ("map2/Hard/7").
struct LevelChoice {
  int map = 1;                   // 1 ... 5
  std::string mode;              // "Normal", "Hard", "SrazyHard", "Nightmare"
  int modeIndex = 1;             // 1 ... 4, the order modes open in
  int level = 1;                 // 1 ... 15
  std::string LevelArg() const;  // "map2/Hard/7"
};

enum class UpgradePolicy { None, Earned, Fixed };

struct SimOptions {
  std::vector<LevelChoice> levels;  // in campaign order: mode, then map, then level
  std::vector<std::string> heroes{"C1"};
  int seeds = 1;  // seeds 1 ... seeds
  UpgradePolicy upgrades = UpgradePolicy::None;
  int fixedLevel = 0;  // with UpgradePolicy::Fixed: every stat at this level
  int jobs = 0;        // parallel fights; 0 = the number of cores
  std::string ads = "complete";
  double fightSeconds = 900;  // a fight still running after this many simulated seconds is stuck
  std::string outDir;
  bool keepTraces = false;
};

// "map1-5/Normal,Hard/1-15" (maps and levels as ranges or lists, "map" optional, modes as a list
// or "all"); several specs may be joined with ';'. False with `error` set on a bad spec.
bool ParseLevelSpec(const std::string& spec, std::vector<LevelChoice>& out, std::string& error);

// nullopt with `error` a one-line reason on a bad command line.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

// The usage text printed with --help and after a usage error.
const char* SimUsage();

}  // namespace app::sim
