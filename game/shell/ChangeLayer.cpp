/*
 * Passes one layer to each direct child, leaving the owner unchanged.
 */
#include "game/shell/ChangeLayer.h"

#include "engine/core/Object.h"

namespace game {

void ChangeLayer::ChangeLayerAll(int layer) {
  for (const auto& child : Owner()->Children()) child->SetLayer(layer);
}

}  // namespace game
