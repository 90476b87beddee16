/*
 * Switches the optional `active` object; without one, IsActive is false.
 */
#include "game/fighter/ButtonSkill.h"

#include "engine/core/Object.h"

namespace game {

void ButtonSkill::Active(bool status) {
  if (active) active->SetActive(status);
}

bool ButtonSkill::IsActive() const { return active && active->ActiveSelf(); }

}  // namespace game
