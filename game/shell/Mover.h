#pragma once
// Moves its object's local position straight towards a target at a speed in local units per
// second of real time, then calls back once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class Mover : public rf::Component {
 public:
  rf::Vec2 localTarget;
  float fSpeed = 0;

  void Move(rf::Vec2 target, float speed, std::function<void()> cb);
  void Stop();
  bool Running() const { return static_cast<bool>(running_); }

 private:
  rf::Routine MoveRoutine(std::function<void()> cb);

  rf::RoutineHandle running_;
};

}  // namespace game
