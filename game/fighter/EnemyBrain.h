#pragma once
// What steers a computer fighter, on its root (the enemy AI's AIMovement is it). The fighter's
// health switches it off when the enemy is out of the fight; the hand triggers of the weapons
// hand it their reach when they wake and tell it when they grab a weapon. The fighter never
// includes the AI.
#include "engine/core/Component.h"

namespace game {

class AIPickWeapon;

class EnemyBrain : public rf::Component {
 public:
  // A hand grabbed a weapon.
  virtual void PickWeapon() = 0;
  // A hand of this fighter can reach for weapons.
  virtual void RegisterAIPickWeapon(AIPickWeapon* AI) = 0;
};

}  // namespace game
