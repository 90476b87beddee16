#pragma once
// The tutorial's gentle motion: a pointing hand nudges toward what it points at, a marker
// breathes. Moves (or scales) one child so its parent can be placed freely. Real time, so the
// hint keeps moving in slow motion or a pause.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Object;
}

namespace game {

class TutorialBob : public rf::Component {
 public:
  rf::Object* target = nullptr;
  rf::Vec2 direction{0, 1};  // local units of the parent; the nudge goes this way and back
  float amplitude = 12;      // distance along `direction`, or scale change when pulsing
  float period = 0.9f;       // seconds of real time
  bool pulseScale = false;

 protected:
  void Update() override;

 private:
  double phase_ = 0;
};

}  // namespace game
