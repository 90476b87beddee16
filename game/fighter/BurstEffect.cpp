/*
 * Draws a burst of dots whose whole state is one age: Play sets it to zero, Update advances it
 * until `duration`, and Draw computes each dot from it.
 */
#include "game/fighter/BurstEffect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"

namespace game {

BurstEffect::BurstEffect() { sortingLayer = "Effects"; }

void BurstEffect::Play() { age_ = 0; }

void BurstEffect::Update() {
  if (age_ < duration) age_ += rf::Time::UnscaledDeltaTime();
}

void BurstEffect::Draw(rf::RenderDevice& device) const {
  // Also returns when duration is 0, before the division below.
  if (age_ >= duration || count <= 0) return;
  float t = age_ / duration;
  // Fast out, slowing down: distance grows with the square root of time.
  float travel = speed * duration * std::sqrt(t);
  uint8_t alpha = static_cast<uint8_t>(color.a * (1 - t));
  for (int i = 0; i < count; ++i) {
    float angle =
        6.2831853f * (static_cast<float>(i) + 0.37f * static_cast<float>(i % 3)) / static_cast<float>(count);
    // Spreads the dots over five distances: i = 0 to 4 gives 0.6, 0.8, 1.0, 0.7 and 0.9 of travel,
    // then repeats.
    float reach = travel * (0.6f + 0.4f * static_cast<float>((i * 7) % 5) / 4.0f);
    rf::Vec2 p{std::cos(angle) * reach, std::sin(angle) * reach - 0.5f * fall * age_ * age_};
    device.FillCircle(p, dotRadius * (1 - 0.5f * t), color.WithAlpha(alpha));
  }
}

}  // namespace game
