/*
 * Moves and turns the owner with its target, leaving it in place while there is none.
 */
#include "game/shell/FollowAll.h"

#include "engine/core/Object.h"

namespace game {

void FollowAll::LateUpdate() {
  rf::Object* followed = target.Get();
  if (!followed) return;
  Owner()->SetPosition(followed->Position());
  Owner()->SetRotation(followed->Rotation());
}

}  // namespace game
