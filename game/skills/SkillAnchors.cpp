/*
 * Finds the points on a fighter where skills attach, falling back to the fighter's own object so
 * that a live fighter gives a usable anchor.
 */
#include "game/skills/SkillAnchors.h"

#include "engine/core/Object.h"
#include "game/fighter/RagdollControl.h"

namespace game {

rf::Object* SkillAnchors::Hand(rf::Object* fighter) {
  if (!fighter) return nullptr;
  rf::Object* hand = fighter->FindDescendant("HandR");
  return hand ? hand : fighter;
}

rf::Object* SkillAnchors::Chest(rf::Object* fighter) {
  if (!fighter) return nullptr;
  auto* ragdoll = fighter->GetComponent<RagdollControl>();
  return ragdoll && ragdoll->tBodyT ? ragdoll->tBodyT : fighter;
}

}  // namespace game
