#pragma once
// A blinking image: while enabled, the image is switched on and off every `delay` seconds of
// real time (so it blinks on a paused screen too).
#include "engine/core/Component.h"

namespace rf {
class Image;
}

namespace game {

class AnimED : public rf::Component {
 public:
  rf::Image* imgEffect = nullptr;  // an Image of this object when not set
  float delay = 0.1f;              // seconds of real time
  bool bActive = false;            // the image is shown

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  rf::Routine Blink();
};

}  // namespace game
