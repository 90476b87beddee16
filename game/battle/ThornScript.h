#pragma once
// One hazard of the arena: when it starts it takes its kind's damage rate from the hazard table
// and hands it to its collider's CacheObject. How it moves (swinging, falling, burning) is the
// arena's own animation.
#include "engine/core/Component.h"
#include "game/battle/ObjectManager.h"
#include "game/data/Enums.h"

namespace game {

class CacheObject;

class ThornScript : public rf::Component {
 public:
  ThornScript() { SetFrameCallsNeeded(false); }

  ObjectID objectID = ObjectID::None;
  ObjectHitType hittype = ObjectHitType::Time;
  CacheObject* cacheObject = nullptr;  // null: the one on this object
  ObjectInfo info;

 protected:
  void Start() override;
};

}  // namespace game
