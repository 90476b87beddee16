#include "game/shell/ScrollViewLimit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

float ScrollViewLimit::FarBound() const { return std::fabs(min) >= std::fabs(max) ? min : max; }

void ScrollViewLimit::Apply() {
  if (!rectContainer) return;
  rf::Vec2 p = rectContainer->LocalPosition();
  float& along = bY ? p.y : p.x;
  // Bounds given the wrong way round still describe the same range.
  along = rf::Clamp(along, std::min(min, max), std::max(min, max));
  rectContainer->SetLocalPosition(p);
  x = along;
  float bound = FarBound();
  ratio = bound != 0 ? along / bound : 0;
}

}  // namespace game
