#pragma once
// Keeps every fighter of the survival pit inside it. The fighters' roots are driven by setting
// their velocity (the stick, the enemy AI), and with the pull flipping at y = 0 an enemy that
// chases a player standing on the ceiling can drive its root through the ceiling while its limbs
// stay caught below: the hinges stretch metres apart. Before each physics step a root outside
// the pit's inner box is put back on its edge and loses its outward speed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class PitKeeper : public rf::Component {
 public:
  // The inner box the roots stay in (world units).
  rf::Rect inner{{0, 3.5f}, {32, 16}};
  int corrections = 0;

  // `p` moved into `box`; `velocity` loses its part that points out where it was clamped.
  static rf::Vec2 Clamp(const rf::Rect& box, rf::Vec2 p, rf::Vec2& velocity);

 protected:
  void FixedUpdate() override;
};

}  // namespace game
