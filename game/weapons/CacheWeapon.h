#pragma once
// What the pickup side knows about a weapon (on every weapon root): whether it is held, whether
// a hand may grab it, and the ping calls its ping component installs.
#include <functional>

#include "engine/core/Component.h"

namespace game {

class CacheWeapon : public rf::Component {
 public:
  // Nothing to do each frame.
  CacheWeapon() { SetFrameCallsNeeded(false); }

  bool bPicked = false;         // mirrors WeaponControl.bPicked
  bool bReadyForCheck = false;  // free for grabbing
  std::function<void()> resetPing;
  std::function<void()> stopPing;
};

}  // namespace game
