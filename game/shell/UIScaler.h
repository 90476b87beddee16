#pragma once
// A breathing pulse: the uniform scale swings between `normalScale` and `normalScale` +
// `rateScale`, a full swing every `duration` seconds of real time.
#include "engine/core/Component.h"

namespace game {

class UIScaler : public rf::Component {
 public:
  float rateScale = 0.1f;
  float duration = 1;  // seconds of real time
  float normalScale = 1.1f;
  float direcion = 1;  // +1 or -1: the way `timer` runs
  float timer = 0;     // within [-duration, duration]

  // The scale for a timer value: normalScale at 0, normalScale + rateScale at ±duration.
  float ScaleAt(float timerValue) const;

 protected:
  void Update() override;
};

}  // namespace game
