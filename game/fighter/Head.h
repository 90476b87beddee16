#pragma once
// Marks the head of a template: when it starts, its body's rotational inertia becomes 0.4.
#include "engine/core/Component.h"

namespace game {

class Head : public rf::Component {
 public:
  // Nothing to do each frame.
  Head() { SetFrameCallsNeeded(false); }

  static constexpr float kInertia = 0.4f;

 protected:
  void Start() override;
};

}  // namespace game
