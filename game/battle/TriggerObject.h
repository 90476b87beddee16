#pragma once
// An enemy's detour around the arena's hazard zones: while it runs, the enemy's own steering
// is switched off. Added to every AI fighter when its steering starts.
#include "engine/core/Component.h"

namespace game {

class Movement;

class TriggerObject : public rf::Component {
 public:
  rf::Component* mono = nullptr;  // the steering it suspends
  Movement* movement = nullptr;   // the fighter's motor
  bool inTrapp = false;           // detouring

  void Setup(rf::Component* ai, Movement* mover);
};

}  // namespace game
