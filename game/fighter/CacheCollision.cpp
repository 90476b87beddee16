/*
 * Passes a clash's direction to the optional handler and schedules `collisioned` to clear.
 */
#include "game/fighter/CacheCollision.h"

#include "game/shell/TaskUtil.h"

namespace game {

void CacheCollision::OnCollision(rf::Vec2 dir) {
  collisioned = false;
  if (onCollision) onCollision(dir);
  TaskUtil::Schedule(
      this, [this] { collisioned = false; }, kResetSeconds);
}

}  // namespace game
