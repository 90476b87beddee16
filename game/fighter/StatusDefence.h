#pragma once
// A copy of a defending part's hit level, read by the weapon held in that arm.
#include "engine/core/Component.h"

namespace game {

class StatusDefence : public rf::Component {
 public:
  int iStrength = 0;
};

}  // namespace game
