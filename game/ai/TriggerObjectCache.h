#pragma once
// A hazard zone that enemies walk around (on the zone's collider, tagged "TriggerObject"):
// how far from the zone a detouring enemy aims, and the zone's extent. Zones in play keep a
// list, so detouring fighters can look for them without a physics sensor of their own (a
// sensor on every fighter's body would change how fights play out).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class TriggerObjectCache : public rf::Component {
 public:
  TriggerObjectCache() { SetFrameCallsNeeded(false); }

  float rangeAvoid = 8;
  rf::Vec2 size{1, 1};  // the zone's box, centred on its object

  // The enabled zones.
  static const std::vector<TriggerObjectCache*>& All() { return all_; }
  // Whether a circle touches this zone's box.
  bool Overlaps(rf::Vec2 center, float radius) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  static inline std::vector<TriggerObjectCache*> all_;
};

}  // namespace game
