/*
 * Runs an endless chain of moves in which each arrival starts the next leg. The parity of `count`
 * picks the goal: 0 goes to `targetA`, 1 to `targetB`, 2 to `targetA` again.
 */
#include "game/fighter/JoystickMoveAuto.h"

#include "engine/core/Object.h"
#include "game/shell/Mover.h"

namespace game {

void JoystickMoveAuto::Start() {
  if (!pivot || !targetA || !targetB) return;
  if (!mover) mover = pivot->GetComponent<Mover>();
  if (!mover) mover = pivot->AddComponent<Mover>();
  count = 0;
  NextLeg();
}

void JoystickMoveAuto::NextLeg() {
  rf::Object* to = count % 2 == 0 ? targetA : targetB;
  ++count;
  if (count >= 2 && !bActive) {
    bActive = true;
    if (btnTapToContinue) btnTapToContinue->SetActive(true);
  }
  // The weak handle ends the chain if this component is gone when the mover arrives.
  rf::Ref<JoystickMoveAuto> self(this);
  mover->Move(to->LocalPosition(), fSpeed, [self] {
    if (self) self->NextLeg();
  });
}

}  // namespace game
