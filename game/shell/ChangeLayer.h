#pragma once
// Moves the direct children of its object to another rendering and physics layer.
#include "engine/core/Component.h"

namespace game {

class ChangeLayer : public rf::Component {
 public:
  // Direct children only: not this object, not grandchildren.
  void ChangeLayerAll(int layer);
};

}  // namespace game
