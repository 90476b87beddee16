/*
 * Resets the placement of a component's object, doing nothing for a null or ownerless component.
 */
#include "game/shell/ExtensionUtil.h"

#include "engine/core/Object.h"

namespace game {

void ExtensionUtil::ResetTransform(rf::Component* component) {
  if (!component || !component->Owner()) return;
  rf::Object* node = component->Owner();
  node->SetPosition({0, 0});
  node->SetLocalScale({1, 1});
  node->SetRotation(0);
}

}  // namespace game
