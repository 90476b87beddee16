#pragma once
// Keeps a scrolled container within [min, max] along y (bY) or x, every frame, and publishes
// how far along it is: `ratio` = the clamped position ÷ the bound of larger magnitude.
#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class ScrollViewLimit : public rf::Component {
 public:
  rf::Object* rectContainer = nullptr;
  bool bY = true;
  float min = 0;
  float max = 0;
  float x = 0;      // the clamped position of the last frame
  float ratio = 0;  // 0 at rest, ±1 at the far bound; 0 when both bounds are 0

  // Of min and max, the one farther from 0 (signed).
  float FarBound() const;
  // Clamps now (Update does it every frame).
  void Apply();

 protected:
  void Update() override { Apply(); }
};

}  // namespace game
