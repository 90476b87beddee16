/*
 * Steps the object once per frame in a routine; one move runs at a time.
 */
#include "game/shell/Mover.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void Mover::Move(rf::Vec2 target, float speed, std::function<void()> cb) {
  // A move replaced or stopped midway never calls its callback.
  Stop();
  localTarget = target;
  fSpeed = speed;
  running_ = StartRoutine(MoveRoutine(std::move(cb)));
}

void Mover::Stop() {
  if (running_) StopRoutine(running_);
  running_ = {};
}

rf::Routine Mover::MoveRoutine(std::function<void()> cb) {
  for (;;) {
    co_await rf::NextFrame{};
    rf::Vec2 position = Owner()->LocalPosition();
    rf::Vec2 toTarget = localTarget - position;
    float step = fSpeed * rf::Time::UnscaledDeltaTime();
    float distance = toTarget.Length();
    // Snaps on the last step so the exact comparison below can succeed. With a step of 10 and 25
    // to go, the moves are 10, 10 and 5.
    if (distance <= step || distance == 0) {
      Owner()->SetLocalPosition(localTarget);
    } else {
      Owner()->SetLocalPosition(position + toTarget * (step / distance));
    }
    if (Owner()->LocalPosition() == localTarget) break;
  }
  // Cleared first, so the callback can start a new Move without stopping the routine it runs in.
  running_ = {};
  if (cb) cb();
}

}  // namespace game
