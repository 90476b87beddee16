/*
 * Marks the attacker as having hit, then calls its optional handler.
 */
#include "game/fighter/CacheAttack.h"

namespace game {

void CacheAttack::OnAttack(rf::Vec2 dir) {
  hited = true;
  if (onAttack) onAttack(dir);
}

}  // namespace game
