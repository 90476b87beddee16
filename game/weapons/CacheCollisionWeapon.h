#pragma once
// The weapon's relay to its holder's ragdoll knock (added to every weapon root when it wakes).
// The relay is copied at that moment, while the weapon is loose, so it stays unset unless
// someone installs one.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class CacheCollisionWeapon : public rf::Component {
 public:
  // Nothing to do each frame.
  CacheCollisionWeapon() { SetFrameCallsNeeded(false); }

  std::function<void(rf::Vec2, bool)> RagdollCantro;

  // Knocks the holder along `ver` as a real hit, when a relay is set.
  void RagdollNow(rf::Vec2 ver) {
    if (RagdollCantro) RagdollCantro(ver, true);
  }
};

}  // namespace game
