#pragma once
// The enemy difficulty profiles. Each is three numbers: the pause after reaching striking range
// (seconds of real time), how far above the player the enemy aims, and whether it fetches
// weapons lying in the arena (on when exactly 1). The harder modes also spin the enemy's body.
#include <array>

#include "game/data/Enums.h"

namespace game {

struct AIContainer {
  using Profile = std::array<float, 3>;

  static constexpr Profile Normal{4.2f, 0.0f, 1.0f};
  static constexpr Profile Hard{4.0f, 0.5f, 1.0f};
  static constexpr Profile SrazyHard{3.8f, 1.5f, 1.0f};
  static constexpr Profile Nightmare{3.0f, 2.0f, 1.0f};

  // The profile of a difficulty mode; anything unknown fights like Normal.
  static const Profile& ForMode(MODE mode);
  // Whether enemies of that mode spin along a sweep.
  static bool Spins(MODE mode);
  // The mode enemies of the running battle fight by: Normal in survival, else the try level's
  // mode when a level is being tried, else the current level's (Normal when none is set).
  static MODE BattleMode();
};

}  // namespace game
