/*
 * Turns trigger contacts into the left or right ground flag of one GroundConnecter on the
 * fighter's root. The left sensor finds or creates it in Awake; the others look it up in Start.
 */
#include "game/fighter/CheckGround.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/fighter/GroundConnecter.h"
#include "game/fighter/StatusDz.h"

namespace game {
namespace {

bool IsGround(rf::Collider* other) { return other && other->Owner() && other->Owner()->CompareTag("Ground"); }

}  // namespace

rf::Object* CheckGround::FighterRoot() const {
  auto* status = Owner()->GetComponentInParent<StatusDz>();
  // Without a StatusDz above it, the sensor's own object serves as the root.
  return status ? status->Owner() : Owner();
}

void CheckGround::Awake() {
  if (direction != DIRECTION::Left) return;
  rf::Object* root = FighterRoot();
  groundConnecter = root->GetComponent<GroundConnecter>();
  if (!groundConnecter) groundConnecter = root->AddComponent<GroundConnecter>();
}

void CheckGround::Start() {
  if (!groundConnecter) groundConnecter = FighterRoot()->GetComponent<GroundConnecter>();
}

void CheckGround::SetSide(bool ground) {
  if (!groundConnecter) return;
  if (direction == DIRECTION::Left) {
    groundConnecter->isGroundLeft = ground;
  } else {
    groundConnecter->isGroundRight = ground;
  }
}

void CheckGround::Touch(rf::Collider* other) {
  // Enter and Stay both arrive here, and the guard drops the repeats. When one of two ground
  // colliders is left, the exit clears the flag and the next Stay from the other sets it again.
  if (isGround || !IsGround(other)) return;
  isGround = true;
  SetSide(true);
}

void CheckGround::OnTriggerExit(rf::Collider* other) {
  if (!isGround || !IsGround(other)) return;
  isGround = false;
  SetSide(false);
}

}  // namespace game
