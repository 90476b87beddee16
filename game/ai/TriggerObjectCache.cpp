/*
 * Keeps the shared list of enabled zones in step with enabling and disabling, and tests circles
 * against a zone's box.
 */
#include "game/ai/TriggerObjectCache.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace game {

void TriggerObjectCache::OnEnable() {
  if (std::find(all_.begin(), all_.end(), this) == all_.end()) all_.push_back(this);
}

void TriggerObjectCache::OnDisable() { std::erase(all_, this); }

bool TriggerObjectCache::Overlaps(rf::Vec2 center, float radius) const {
  rf::Vec2 c = Owner()->Position();
  rf::Vec2 half{size.x / 2, size.y / 2};
  // Clamping the circle's centre into the box gives the box's nearest point; a centre inside
  // yields distance zero.
  rf::Vec2 nearest{std::clamp(center.x, c.x - half.x, c.x + half.x),
                   std::clamp(center.y, c.y - half.y, c.y + half.y)};
  return (center - nearest).LengthSquared() <= radius * radius;
}

}  // namespace game
