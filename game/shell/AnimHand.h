#pragma once
// A two-frame animation (the pointing hand of the walk-throughs): while enabled, the first
// element is shown and the second hidden, and the two swap every `fDelay` seconds of real time.
#include <array>

#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class AnimHand : public rf::Component {
 public:
  std::array<rf::Object*, 2> rects{};  // the two frames; neither may be this object
  float fDelay = 0.1f;                 // seconds of real time
  bool bShow = false;                  // the first frame is the one shown

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();
  rf::Routine Swap();
};

}  // namespace game
