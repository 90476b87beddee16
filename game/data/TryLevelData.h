#pragma once
// The trial battle with a locked hero.
namespace game {

class TryLevelData {
 public:
  // The hero number (1 ... 15) of the trial opponent: uniform draws from the game's random
  // source until one differs from `indexCurrent`.
  static int RandomCharID(int indexCurrent);
};

}  // namespace game
