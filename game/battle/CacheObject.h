#pragma once
// What a body part learns from a hazard collider it touches (on every hazard collider, whose
// object is tagged "Object"): the share of the victim's maximum health one touch takes.
#include "engine/core/Component.h"
#include "game/data/Enums.h"

namespace game {

class CacheObject : public rf::Component {
 public:
  CacheObject() { SetFrameCallsNeeded(false); }

  float rateDamage = 0;  // percent of the victim's maximum health per touch
  ObjectHitType hittype = ObjectHitType::None;
};

}  // namespace game
