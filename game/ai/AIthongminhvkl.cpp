/*
 * Decides which arm strikes, while AIMovement on the same object decides when, through its toIdle
 * flag. Awake sorts the arms by side, Start relaxes them, and Update compares their distances to
 * the player each frame. It does nothing until a player is found and both arms are known, so a
 * fighter not classed as Enemy is left alone.
 */
#include "game/ai/AIthongminhvkl.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/ai/AIMovement.h"
#include "game/fighter/ArmControl.h"
#include "game/fighter/StatusDz.h"

namespace game {

void AIthongminhvkl::Awake() {
  bWarmup = true;
  // An enemy's arms, each with its own side's stiffening.
  auto* status = Owner()->GetComponent<StatusDz>();
  if (!status || status->classChar != ClassChar::Enemy) return;
  std::vector<ArmControl*> arms;
  Owner()->GetComponentsInChildren<ArmControl>(arms);
  for (ArmControl* arm : arms) {
    // An arm whose nearest StatusDz is another one belongs to a different fighter.
    if (arm->Owner()->GetComponentInParent<StatusDz>() != status) continue;
    (arm->bLeft ? armControl_L : armControl_R) = arm;
  }
}

void AIthongminhvkl::Start() {
  if (armControl_L) armControl_L->Attack(false);
  if (armControl_R) armControl_R->Attack(false);
  aIMovement = Owner()->GetComponent<AIMovement>();
}

void AIthongminhvkl::Update() {
  if (!player) {
    rf::Object* found = Owner()->GetScene() ? Owner()->GetScene()->FindWithTag("Player") : nullptr;
    if (!found) return;
    player.Reset(found);
    bWarmup = false;
  }
  if (!armControl_L || !armControl_R) return;
  bool strike = aIMovement && aIMovement->toIdle;
  // A tie goes to the left arm, so the two are never stiff together.
  bool leftNearer = armControl_L->Distance(player->Position()) <= armControl_R->Distance(player->Position());
  armControl_L->Attack(strike && leftNearer);
  armControl_R->Attack(strike && !leftNearer);
}

}  // namespace game
