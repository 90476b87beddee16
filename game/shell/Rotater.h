#pragma once
// Spins its object about the view axis (counter-clockwise for a positive speed) at a steady
// rate of game time, so it stops while the game is paused.
#include "engine/core/Component.h"

namespace game {

class Rotater : public rf::Component {
 public:
  float fSpeed = 100;  // degrees per second of game time

 protected:
  void Update() override;
};

}  // namespace game
