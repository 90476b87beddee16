/*
 * Stores the steering and motor pointers handed to it.
 */
#include "game/battle/TriggerObject.h"

namespace game {

void TriggerObject::Setup(rf::Component* ai, Movement* mover) {
  mono = ai;
  movement = mover;
}

}  // namespace game
