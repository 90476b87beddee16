/*
 * Moves the object from its current local position to `end` in a coroutine that advances once per
 * frame. DoMove kills a running tween, then either jumps at once or starts MoveRoutine, whose
 * handle in running_ marks the tween as active. A tween ended by Kill or OnDisable does not call
 * its callback.
 */
#include "game/shell/TweenControl.h"

#include <cmath>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

float EaseValue(Ease ease, float t) {
  t = rf::Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // The halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      float u = 1 - t;
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    }
    case Ease::OutBack: {
      constexpr float kOvershoot = 1.70158f;
      float u = t - 1;
      // At t = 0.5, u is -0.5 and the result is about 1.088, already past the end before it
      // settles back to 1.
      return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
    }
  }
  return t;
}

void TweenControl::DoMove(std::function<void()> onComplete) {
  if (type != TypeTween::move) return;
  Kill();
  rf::Vec2 from = Owner()->LocalPosition();
  // With no time to run, the routine's loop would be skipped and the object would never reach
  // `end`.
  if (time <= 0) {
    Owner()->SetLocalPosition(end);
    if (onComplete) onComplete();
    return;
  }
  running_ = StartRoutine(MoveRoutine(from, end, time, ease, std::move(onComplete)));
}

void TweenControl::Kill() {
  if (running_) StopRoutine(running_);
  running_ = {};
}

void TweenControl::OnDisable() { Kill(); }

rf::Routine TweenControl::MoveRoutine(rf::Vec2 from, rf::Vec2 to, float duration, Ease curve,
                                      std::function<void()> onComplete) {
  // Elapsed time is summed from the frames' game time, so a pause holds the tween where it is.
  float elapsed = 0;
  while (elapsed < duration) {
    co_await rf::NextFrame{};
    elapsed += rf::Time::DeltaTime();
    float t = elapsed >= duration ? 1.0f : elapsed / duration;
    Owner()->SetLocalPosition(t >= 1 ? to : rf::Vec2::Lerp(from, to, EaseValue(curve, t)));
  }
  // Cleared before the callback, so a DoMove made inside it does not stop this routine and its new
  // handle is not overwritten.
  running_ = {};
  if (onComplete) onComplete();
}

}  // namespace game
