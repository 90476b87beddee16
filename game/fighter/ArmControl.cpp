/*
 * Turns an arm's fixed joint on and off. On the player's fighter Update decides this anew each
 * frame from the spin speed and the hand's ground contact; on other fighters Update returns at
 * once, and the joint changes only through calls to Attack.
 */
#include "game/fighter/ArmControl.h"

#include "engine/core/Object.h"
#include "engine/physics/FixedJoint.h"
#include "game/data/ConfigBase.h"
#include "game/fighter/GroundConnecter.h"
#include "game/fighter/PartBody.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/StatusDz.h"

namespace game {

void ArmControl::Awake() {
  fixedJoint2D = Owner()->GetComponent<rf::FixedJoint>();
  auto* status = Owner()->GetComponentInParent<StatusDz>();
  bUpdate = status && status->IsPlayer();
}

void ArmControl::Start() {
  part_.Reset(Owner()->GetComponent<PartBody>());
  if (auto* status = Owner()->GetComponentInParent<StatusDz>()) {
    groundConnecter = status->Owner()->GetComponent<GroundConnecter>();
  }
}

void ArmControl::Update() {
  if (!bUpdate) return;
  // A torn-off arm stays loose: stiffening it again would weld it back onto the torso.
  if (PartBody* part = part_.Get(); part && part->bBreak) return;
  // Each arm looks at its own side, so a left hand on the ground stiffens only the left arm.
  bool ground = groundConnecter && (bLeft ? groundConnecter->isGroundLeft : groundConnecter->isGroundRight);
  Attack(PlayerControl::curAngleVelocity >= ConfigBase::minAngleVelocity || ground);
}

void ArmControl::Attack(bool status) {
  // Without a joint this does nothing, and IsStiff reports false.
  if (fixedJoint2D) fixedJoint2D->SetEnabled(status);
}

bool ArmControl::IsStiff() const { return fixedJoint2D && fixedJoint2D->Enabled(); }

float ArmControl::Distance(rf::Vec2 pos) const { return rf::Vec2::Distance(Owner()->Position(), pos); }

}  // namespace game
