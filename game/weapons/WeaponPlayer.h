#pragma once
// The player's weapon sensor (a child of the player's fighter, from the "WeaponPlayer"
// template): a circle that notices loose weapons around the fighter. A weapon staying inside
// changes nothing; one leaving it while the sensor is available hides the pull guide.
#include "engine/core/Component.h"

namespace rf {
class Collider;
}

namespace game {

class WeaponPlayer : public rf::Component {
 public:
  // Nothing to do each frame.
  WeaponPlayer() { SetFrameCallsNeeded(false); }

  static constexpr float kRadius = 2.5f;

  bool bAvailaible = true;

  // The guide's reset: the sensor is available again.
  void ResetSensor() { bAvailaible = true; }

  void OnTriggerExit(rf::Collider* other) override;

 protected:
  void Start() override;
};

}  // namespace game
