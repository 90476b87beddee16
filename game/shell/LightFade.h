#pragma once
// A glow that pulses: FadeNow() fades the image's alpha from 0 to 255 over a second of real
// time, back to 0 over the next, and so on until the component is disabled or the application
// is paused. The image starts hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Image;
}

namespace game {

class Fader;

class LightFade : public rf::Component {
 public:
  static constexpr float kFadeSeconds = 1;

  rf::Image* img = nullptr;  // an Image of this object when not set
  Fader* fader = nullptr;    // a Fader of this object (added when missing) when not set
  bool bOn = false;          // pulsing
  float temp = 0;            // the alpha the running fade heads for (0 or 255)

  void FadeNow();
  // Kept for the screens that call them; the pulse is driven by FadeNow alone.
  void Play() {}
  void Stop() {}

  // The platform's pause notification (the application went to the background).
  void OnApplicationPause(bool paused);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void FadeTo(float target);
  void Halt();

  rf::Ref<Fader> running_;  // the fader pulsing now; it may sit on another object
};

}  // namespace game
