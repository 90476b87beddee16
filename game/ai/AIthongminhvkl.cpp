#include "game/ai/AIthongminhvkl.h"

#include "engine/core/Object.h"
#include "game/ai/AIMovement.h"
#include "game/fighter/ArmControl.h"

namespace game {

void AIthongminhvkl::Start() {
  if (armControl_L) armControl_L->Attack(false);
  if (armControl_R) armControl_R->Attack(false);
  aIMovement = Owner()->GetComponent<AIMovement>();
}

}  // namespace game
