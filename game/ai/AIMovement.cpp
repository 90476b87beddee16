#include "game/ai/AIMovement.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/Movement.h"

namespace game {

void AIMovement::Start() {
  bWarmUp = true;
  movement = Owner()->GetComponent<Movement>();
}

void AIMovement::Update() {
  if (!player && Owner()->GetScene()) {
    if (rf::Object* found = Owner()->GetScene()->FindWithTag("Player")) {
      player.Reset(found);
      tCachePlayer.Reset(found);
    }
  }
  if (bWarmUp && BadLogic::bReady) bWarmUp = false;
  // Approach and strike come with the enemy tactics of the battle; standing by, the enemy
  // eases upright.
  if (movement && !bPickWeapon && !bPing) movement->UpdateRotate(rf::Time::DeltaTime());
}

}  // namespace game
