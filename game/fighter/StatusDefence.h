#pragma once
// A copy of a defending part's hit level, read by the weapon held in that arm.
#include "engine/core/Component.h"

namespace game {

class StatusDefence : public rf::Component {
 public:
  // Nothing to do each frame.
  StatusDefence() { SetFrameCallsNeeded(false); }

  int iStrength = 0;
};

}  // namespace game
