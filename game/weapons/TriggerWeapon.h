#pragma once
// A hand's weapon trigger (one on each hand of every fighter; tag "posWeapon"): the circle a
// free weapon must touch to be grabbed, what the holding hand knows about its arm, and the
// hand's blocking after a grab or a drop. The arm's defence status (statusDefence) is the
// HandTrigger part, which the arm hands over.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/fighter/FighterEnums.h"
#include "game/fighter/HandTrigger.h"

namespace rf {
class FixedJoint;
}

namespace game {

class CacheAttack;
class TriggerWPStatus;

class TriggerWeapon : public HandTrigger {
 public:
  // Nothing to do each frame.
  TriggerWeapon() { SetFrameCallsNeeded(false); }

  static constexpr float kReadySeconds = 0.3f;         // real time before a new hand may grab
  static constexpr float kPlayerFreezeSeconds = 2.0f;  // game time blocked after a drop
  static constexpr float kEnemyFreezeSeconds = 4.5f;
  static constexpr float kHoldFrequencyFactor = 4.0f;  // the hand joint stiffens while holding

  ClassChar classChar = ClassChar::None;
  CacheAttack* cacheAttack = nullptr;  // the hand part's attack
  TriggerWPStatus* status = nullptr;
  rf::FixedJoint* fj2d = nullptr;  // the hand's weld, on the trigger's parent or grandparent
  bool bLeft = false;              // template: the left hand
  bool blocked = true;             // the hand may not grab
  float fFrequency = 0;            // the weld's frequency as found at wake-up
  std::function<void()> _UpdateRotateFast;
  std::function<void(rf::Vec2, bool)> _ragdollCantro;
  bool bUnFreezeNow = false;

  // The hand takes a weapon: the holder rights itself, the hand is blocked and its weld
  // stiffens.
  void PickWeapon();
  // The hand lost its weapon: blocked for 2 s (player) or 4.5 s (enemy) of game time.
  void Freeze();
  // Frees the hand at once and cancels the running block.
  void UnFreezeNow();
  // The first block is over: the hand may grab.
  void ReadyCheck();
  const std::function<void(rf::Vec2, bool)>& GetRagdollCantro() const { return _ragdollCantro; }

  // The point the weapon is held at, in the hand part's space (the catch circle's centre).
  rf::Vec2 GripLocalPosition() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  rf::Routine FindCacheAttack();
  rf::Routine ReadyLater();
  rf::Routine FreezeFor(float seconds);
};

}  // namespace game
