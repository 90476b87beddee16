/*
 * Switches one chain link between a fixed pose and free swinging, with Awake storing the local
 * pose that Restore later puts back.
 */
#include "game/weapons/RopeConnect.h"

#include "engine/core/Object.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RopeConnect::Awake() {
  if (!rg2d) rg2d = Owner()->GetComponent<rf::Rigidbody>();
  if (!hj2d) hj2d = Owner()->GetComponent<rf::HingeJoint>();
  localOriginalPos = Owner()->LocalPosition();
  localQua = Owner()->LocalRotation();
}

void RopeConnect::Restore() {
  Owner()->SetLocalPosition(localOriginalPos);
  Owner()->SetLocalRotation(localQua);
  if (rg2d) {
    rg2d->SetVelocity({});
    rg2d->SetAngularVelocity(0);
  }
}

void RopeConnect::Sleep() {
  if (hj2d) hj2d->SetEnabled(false);
  if (rg2d) rg2d->SetBodyType(rf::RigidbodyType::Kinematic);
  Restore();
}

void RopeConnect::Ready() {
  // The pose is restored while the hinge is still off, so the link begins to swing from rest and
  // in place.
  Restore();
  if (rg2d) rg2d->SetBodyType(rf::RigidbodyType::Dynamic);
  if (hj2d) hj2d->SetEnabled(true);
}

}  // namespace game
