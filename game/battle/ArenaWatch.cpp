/*
 * Sweeps the scene's fighters at a steady real-time pace and takes out of the fight those not yet
 * dead whose torso lies beyond the arena's frame plus a margin. Start launches an endless routine
 * that waits, then calls LookNow, which can also be called directly.
 */
#include "game/battle/ArenaWatch.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/battle/MapArenasKit.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/RagdollControl.h"

namespace game {

// The comparisons are strict, so a torso exactly kMargin beyond a side still counts as inside.
bool ArenaWatch::Outside(rf::Vec2 at) {
  return at.x < -arena::kHalfWidth - kMargin || at.x > arena::kHalfWidth + kMargin ||
         at.y < arena::kFloorTop - kMargin || at.y > arena::kCeiling + kMargin;
}

void ArenaWatch::Start() { StartRoutine(Watch()); }

rf::Routine ArenaWatch::Watch() {
  for (;;) {
    co_await rf::WaitForSecondsRealtime{kLookSeconds};
    LookNow();
  }
}

void ArenaWatch::LookNow() {
  rf::Scene* scene = Owner()->GetScene();
  if (!scene) return;
  std::vector<HealthScript*> fighters;
  scene->FindComponents(fighters);
  for (HealthScript* health : fighters) {
    if (health->death) continue;
    auto* ragdoll = health->Owner()->GetComponent<RagdollControl>();
    // Without a ragdoll, or with no torso set on it, the fighter's own object is measured instead.
    rf::Object* torso = ragdoll && ragdoll->tBodyT ? ragdoll->tBodyT : health->Owner();
    rf::Vec2 at = torso->Position();
    if (!Outside(at)) continue;
    rf::Log::Warning(health->Owner()->Name() + " left the arena at (" + std::to_string(at.x) + ", " +
                     std::to_string(at.y) + "): out of the fight");
    health->LeaveArena();
  }
}

}  // namespace game
