#include "game/tutorials/TutorialBob.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void TutorialBob::Update() {
  if (!target || period <= 0) return;
  phase_ += rf::Time::UnscaledDeltaTime() / period;
  phase_ -= std::floor(phase_);
  // 0 … 1 … 0: the motion rests at its start point, never overshoots backwards.
  float wave = 0.5f - 0.5f * std::cos(static_cast<float>(phase_) * 2 * 3.14159265f);
  if (pulseScale) {
    float s = 1 + amplitude * wave;
    target->SetLocalScale({s, s});
  } else {
    target->SetLocalPosition(direction * (amplitude * wave));
  }
}

}  // namespace game
