#pragma once
// The HUD arrow of the walk-to-target lesson: it turns its pivot on the canvas to point at the
// marker in the arena.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class UIMyTarget : public rf::Component {
 public:
  rf::Object* pivot = nullptr;  // turned; its arrow is drawn pointing up (local +y)
  rf::Ref<rf::Object> target;
  bool bUpdated = false;

  // Starts pointing at `t`.
  void Register(rf::Object* t);
  // The pivot's angle in degrees for a target at `target` seen from `from` (world points): the
  // arrow drawn upward turns to face the target; within (-180, 180].
  static float PointingAngle(rf::Vec2 from, rf::Vec2 target);

 protected:
  void LateUpdate() override;
};

}  // namespace game
