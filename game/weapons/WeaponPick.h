#pragma once
// The grab by contact (on every weapon root, and on the second part of a two-part weapon with
// bOfConnect): a free weapon touching an unblocked hand trigger goes to that hand. Hands grab
// any free weapon they touch, the other side's dropped ones too.
#include "engine/core/Component.h"

namespace rf {
class Collider;
}

namespace game {

class CacheWeapon;

class WeaponPick : public rf::Component {
 public:
  // Nothing to do each frame.
  WeaponPick() { SetFrameCallsNeeded(false); }

  bool picked = false;      // a hand has it
  bool bOfConnect = false;  // template: on the second part of a weapon
  CacheWeapon* cacheWP = nullptr;

  // Free to be grabbed again.
  void Freeze();

  void OnTriggerEnter(rf::Collider* other) override { TryGrab(other); }
  void OnTriggerStay(rf::Collider* other) override { TryGrab(other); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void TryGrab(rf::Collider* other);
};

}  // namespace game
