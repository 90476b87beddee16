/*
 * Gives an enemy its sorting layer on waking; other classes keep theirs.
 */
#include "game/fighter/StatusDz.h"

#include "game/fighter/LogicEnemy.h"

namespace game {

void StatusDz::Awake() {
  if (classChar == ClassChar::Enemy) _layerGraphics = LogicEnemy::GetLayerGraphics(classChar);
}

}  // namespace game
