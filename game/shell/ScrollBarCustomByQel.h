#pragma once
// A custom scroll bar: its `content` (the handle) slides along x between `min` and `max`.
// ScrollCustomByQel places it while its list is dragged.
#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class ScrollBarCustomByQel : public rf::Component {
 public:
  rf::Object* content = nullptr;
  float min = 0;
  float max = 0;

  // Of min and max, the one farther from 0 (signed).
  float FarBound() const;
  // Puts the handle at (FarBound() × ratio, 0).
  void Place(float ratio);
};

}  // namespace game
