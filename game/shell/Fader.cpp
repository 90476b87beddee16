/*
 * Runs one fade at a time as a routine that hands a byte value to a callback each frame. Both Fade
 * overloads first stop the running fade, without calling its completion, and FadeRoutine clears
 * the handle when it ends.
 */
#include "game/shell/Fader.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void Fader::Fade(ByteCallback cb, float from, float to, float duration) {
  Stop();
  if (!Owner()->ActiveInHierarchy()) return;
  running_ = StartRoutine(FadeRoutine(std::move(cb), from, to, duration, nullptr));
}

void Fader::Fade(ByteCallback cb, float from, float to, float duration, std::function<void()> Complete) {
  Stop();
  if (!Owner()->ActiveInHierarchy()) {
    // An inactive object runs no routines; the fade still ends, with its last value.
    if (cb) cb(static_cast<uint8_t>(std::clamp(to, 0.0f, 255.0f)));
    if (Complete) Complete();
    return;
  }
  running_ = StartRoutine(FadeRoutine(std::move(cb), from, to, duration, std::move(Complete)));
}

void Fader::Stop() {
  if (running_) StopRoutine(running_);
  running_ = {};
}

rf::Routine Fader::FadeRoutine(ByteCallback cb, float from, float to, float duration,
                               std::function<void()> complete) {
  float remaining = duration;
  while (remaining > 0) {
    co_await rf::NextFrame{};
    remaining = std::max(0.0f, remaining - rf::Time::UnscaledDeltaTime());
    float elapsed = duration - remaining;
    // The last step uses the end value itself, free of rounding. Fading 255 to 0 over 1 second,
    // 0.25 seconds in gives 191.25, delivered as 191.
    float value = remaining <= 0 ? to : from + (elapsed / duration) * (to - from);
    if (cb) cb(static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)));
  }
  co_await rf::NextFrame{};
  // Cleared before the completion call, so a Fade started there does not stop the routine that is
  // still running it.
  running_ = {};
  if (complete) complete();
}

}  // namespace game
