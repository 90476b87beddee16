#pragma once
// The player's weapon swing: one arm's hinge motor swings down to its lower limit and back up
// to its upper limit, the arm nearer the target swinging. On the player's fighter; the first
// instance is Instance.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class HingeJoint;
class Object;
}  // namespace rf

namespace game {

class WeaponPlayerCantro : public rf::Component {
 public:
  // Nothing to do each frame.
  WeaponPlayerCantro() { SetFrameCallsNeeded(false); }

  // The first instance to wake: the player's fighter's; none while no player's fighter is on
  // the field.
  static WeaponPlayerCantro* Instance() { return instance.Get(); }

  // 0: left arm, 1: right arm (registered by the arms).
  std::array<rf::HingeJoint*, 2> hj2ds{nullptr, nullptr};
  // The enemy to swing at (the most recently started enemy sets itself).
  rf::Ref<rf::Object> target;
  int iLeft = 0;
  float ATKSpeed = 600;  // degrees per second of the swinging motor
  bool swinging = false;

  void RegisterLeft(rf::HingeJoint* temp) { hj2ds[0] = temp; }
  void RegisterRight(rf::HingeJoint* temp) { hj2ds[1] = temp; }
  void Attack();

 protected:
  void Awake() override;

 private:
  rf::Routine Swing(int arm);
  static inline rf::Ref<WeaponPlayerCantro> instance;
};

}  // namespace game
