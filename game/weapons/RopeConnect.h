#pragma once
// One link of a two-part weapon's chain: hinged to the link before it (the handle for the
// first). Asleep it rides rigidly with the weapon; ready it swings.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class HingeJoint;
class Rigidbody;
}  // namespace rf

namespace game {

class RopeConnect : public rf::Component {
 public:
  // Nothing to do each frame.
  RopeConnect() { SetFrameCallsNeeded(false); }

  rf::Rigidbody* rg2d = nullptr;
  rf::HingeJoint* hj2d = nullptr;
  rf::Vec2 localOriginalPos;  // local pose remembered at wake-up
  float localQua = 0;

  // Hinge off, body kinematic, back at the remembered local pose.
  void Sleep();
  // Hinge on, body dynamic, from the remembered local pose.
  void Ready();
  // Back at the remembered local pose, at rest.
  void Restore();

 protected:
  void Awake() override;
};

}  // namespace game
