#pragma once
// An enemy hand that can reach for a weapon (added to each enemy hand body by its trigger).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Rigidbody;
}

namespace game {

class TriggerWPStatus;

class AIPickWeapon : public rf::Component {
 public:
  AIPickWeapon() { SetFrameCallsNeeded(false); }

  rf::Rigidbody* rg2d = nullptr;      // the hand body
  TriggerWPStatus* status = nullptr;  // the hand's status

  // Moves the hand body toward `target` by at most speed x frame time.
  void MoveRotation(rf::Vec2 target, float speed);

  // `from` moved toward `to` by at most maxStep.
  static rf::Vec2 StepToward(rf::Vec2 from, rf::Vec2 to, float maxStep);
};

}  // namespace game
