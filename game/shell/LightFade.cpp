#include "game/shell/LightFade.h"

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/shell/Fader.h"

namespace game {

void LightFade::Awake() {
  if (!img) img = Owner()->GetComponent<rf::Image>();
  if (!fader) fader = Owner()->GetComponent<Fader>();
  if (!fader) fader = Owner()->AddComponent<Fader>();
  if (img) img->color = img->color.WithAlpha(0);
}

void LightFade::FadeNow() {
  // An inactive fader ends its fade at once; the ping-pong below would then never yield.
  if (!IsActiveAndEnabled() || !fader || !fader->IsActiveAndEnabled()) return;
  running_.Reset(fader);
  bOn = true;
  FadeTo(255);
}

void LightFade::FadeTo(float target) {
  Fader* pulse = running_.Get();
  if (!pulse) return;
  temp = target;
  float from = 255 - target;
  pulse->Fade(
      [this](uint8_t alpha) {
        if (img) img->color = img->color.WithAlpha(alpha);
      },
      from, target, kFadeSeconds,
      [this] {
        // The fader calls back only while it lives; it ends its fades when this is disabled.
        Fader* still = running_.Get();
        if (bOn && IsActiveAndEnabled() && still && still->IsActiveAndEnabled()) FadeTo(255 - temp);
      });
}

void LightFade::Halt() {
  bOn = false;
  if (Fader* pulse = running_.Get()) pulse->Stop();
  running_.Reset();
}

void LightFade::OnApplicationPause(bool paused) {
  if (paused) Halt();
}

void LightFade::OnDisable() { Halt(); }

}  // namespace game
