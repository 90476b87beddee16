#pragma once
// A hand trigger's state as the pickup side sees it (added to each hand trigger): whether the
// hand is holding or blocked, the hand body the pull guide moves, and how to make the hand let
// go of its weapon.
#include <functional>

#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class TriggerWPStatus : public rf::Component {
 public:
  // Nothing to do each frame.
  TriggerWPStatus() { SetFrameCallsNeeded(false); }

  bool bPicked = false;              // the hand holds a weapon or is blocked
  rf::Object* parentOfRg = nullptr;  // the player's hand body (its joint's object)
  std::function<void()> cbDrop;      // the held weapon's drop
  std::function<void()> Unfreeze;    // the player's trigger's UnFreezeNow

  void RegisterDrop(std::function<void()> a) { cbDrop = std::move(a); }
  void RegisterUnFreeze(std::function<void()> a) { Unfreeze = std::move(a); }
  // Drops the held weapon (the callback is used once) and frees the hand at once.
  void DropWeapon() {
    std::function<void()> drop = std::move(cbDrop);
    cbDrop = nullptr;
    if (drop) drop();
    if (Unfreeze) Unfreeze();
  }
};

}  // namespace game
