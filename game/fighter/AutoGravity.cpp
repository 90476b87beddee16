/*
 * While PlayerLogic::bAutoGravity is on, sets the body's gravity scale to 1 at or below height 0
 * and to -1 above it, and copies the side to the fighter's status.
 */
#include "game/fighter/AutoGravity.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/StatusDz.h"

namespace game {

void AutoGravity::Awake() {
  body_ = Owner()->GetComponent<rf::Rigidbody>();
  status = Owner()->GetComponentInParent<StatusDz>();
}

void AutoGravity::Update() {
  if (!PlayerLogic::bAutoGravity) return;
  float y = (tCenter ? tCenter : Owner())->Position().y;
  // Testing bDown limits the writes to the frame of a change of side.
  if (y <= 0 && !bDown) {
    if (body_) body_->SetGravityScale(1);
    bDown = true;
    if (status) status->bDown = true;
  } else if (y > 0 && bDown) {
    if (body_) body_->SetGravityScale(-1);
    bDown = false;
    if (status) status->bDown = false;
  }
}

}  // namespace game
