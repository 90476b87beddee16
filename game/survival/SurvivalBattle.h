#pragma once
// The survival scene "Survival": one arena, the player's fighter in the middle, the waves
// entering at the four spawn points, the survival HUD (enemies alive out of 10, the turn, the
// run's gold, the last damaged enemy's health, the battle clock), the revival offer and the
// result screen.
//   ragfight --scene Survival --hero C5
#include "engine/core/Math.h"

namespace rf {
class Scene;
}

namespace game {

class SurvivalBattle {
 public:
  static constexpr float kPlayerX = 0;
  // Spawn points: the first wave enters at the first one; floor level, near the walls.
  static constexpr rf::Vec2 kSpawnPoints[] = {{12, 0}, {-12, 0}, {15, 0}, {-15, 0}};

  static void Register();
  static void Build(rf::Scene& scene);
};

}  // namespace game
