/*
 * Places the handle by ratio: with min -300 and max 0, a ratio of 0.5 puts it at x = -150.
 */
#include "game/shell/ScrollBarCustomByQel.h"

#include <cmath>

#include "engine/core/Object.h"

namespace game {

float ScrollBarCustomByQel::FarBound() const { return std::fabs(min) >= std::fabs(max) ? min : max; }

void ScrollBarCustomByQel::Place(float ratio) {
  if (content) content->SetLocalPosition({FarBound() * ratio, 0});
}

}  // namespace game
