/*
 * Sets the rotational inertia of the owner's rigid body once at start; an owner without one is
 * left alone.
 */
#include "game/fighter/Head.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void Head::Start() {
  if (auto* body = Owner()->GetComponent<rf::Rigidbody>()) body->SetInertia(kInertia);
}

}  // namespace game
