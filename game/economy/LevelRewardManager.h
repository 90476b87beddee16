#pragma once
// The reward boxes of the campaign: three per map and mode, after levels 4, 9 and 14. A box
// opens by itself once its level is passed (after the win, or when the level selection shows
// a page with a box passed earlier): its reward from "LevelReward/LevelRewardData" is credited
// at once, the box is marked claimed for good, and a pop-up shows it opening. Some boxes also
// make a locked hero available to buy; the pop-up then shows that hero too.
#include <array>
#include <string>
#include <string_view>

#include "game/data/Enums.h"
#include "game/economy/UnLockHero.h"

namespace rf {
class Object;
}

namespace game {

struct LEVEL;
struct LevelRewardData;

class LevelRewardManager {
 public:
  static constexpr std::array<int, 3> indexLevels{4, 9, 14};

  // The hero that the box after `level` of map `mapNumber` makes available (the same in every
  // mode); availaible false for none.
  static UnLockHero unlockHero(int mapNumber, int level);
  // "map2Hard_9": the box's claim key.
  static std::string BoxKey(std::string_view idMap, MODE mode, int level);
  // Opens every box of that map and mode up to level `passedUpTo` that is not claimed yet,
  // each with its pop-up under `parent` (none when `parent` is null). Returns how many opened.
  static int OpenDueBoxes(std::string_view idMap, MODE mode, int passedUpTo, rf::Object* parent);
  // The win of `level`: its passed boxes open over the win panel. Not in the tutorial fight.
  static int OpenAfterWin(const LEVEL& level, rf::Object* parent);
  // The box table, read on first use.
  static const LevelRewardData& Data();
  static void ResetStatics();
};

}  // namespace game
