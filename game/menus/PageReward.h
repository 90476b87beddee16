#pragma once
// The three reward boxes of a level page, drawn on the level grid between the level that
// carries each box (4, 9 and 14) and the next one: closed while the box waits, open once it
// has been claimed, and greyed while its level is still locked. The boxes only show; they open
// (pay out, with their pop-up) through LevelRewardManager when the page is refreshed.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/Enums.h"

namespace rf {
class Object;
}

namespace game {

class GiftBox;

// One box on the page.
class LevelButtonReward : public rf::Component {
 public:
  int idLevel = 0;        // the level after which the box stands (1-based)
  int idLevelReward = 0;  // box index 0 ... 2
  std::string keyReward;
  bool bRewarded = false;
  bool bUnlocked = false;
  GiftBox* imgBox = nullptr;

  // complete: the level is passed; unlocked: the level can be played.
  void SetUp(bool complete, bool unlocked, int indexLevel, std::string key, int indexLevelReward);
};

class PageReward : public rf::Component {
 public:
  std::array<LevelButtonReward*, 3> boxes{};

  // Builds the three boxes on `grid` (the level grid card), box i centred at `at[i]`.
  static PageReward* Build(rf::Object* grid, const std::array<rf::Vec2, 3>& at, rf::Vec2 size);
  // maxLevel: the highest open level of the map and mode (0 when the mode is closed).
  void SetUp(std::string_view idMap, MODE mode, int maxLevel);
};

}  // namespace game
