#pragma once
// The two pieces of critical-hit art of a defending part (a bruise, then a crack), assigned to
// the part's critical overlay as its hit level climbs.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// A piece of code-drawn art: what an overlay sprite shows.
struct PartSprite {
  rf::Color color{0, 0, 0, 0};
  float inset = 0;  // fraction of the part's width left uncovered on each side
};

class SpriteContainer : public rf::Component {
 public:
  // Nothing to do each frame.
  SpriteContainer() { SetFrameCallsNeeded(false); }

  std::array<PartSprite, 2> sprsCritical{};
};

}  // namespace game
