#pragma once
// A spawned weapon's call to the enemies (added to every spawned weapon): a weapon lying free
// posts PingWeapon so an idle enemy comes to fetch it. An enemy's weapon pings once soon after
// it appears; any dropped weapon pings every 6 s until it is grabbed.
#include "engine/core/Component.h"

namespace game {

class CacheWeapon;

class AutoPingWeapon : public rf::Component {
 public:
  // Nothing to do each frame.
  AutoPingWeapon() { SetFrameCallsNeeded(false); }

  static constexpr float kFirstPingSeconds = 0.6f;  // real time
  static constexpr float kRepeatSeconds = 6.0f;     // game time

  CacheWeapon* cacheWP = nullptr;
  bool bPlayer = false;  // spawned for the player

  void PingNow();
  void ResetPing();
  void StopPing();
  // The call for the second weapon of an enemy's pair.
  void PingDoubleWeapon();

  bool Repeating() const { return repeating_; }

 protected:
  void Start() override;

 private:
  bool Held() const;
  rf::Routine FirstPing();
  rf::Routine Repeat();
  rf::RoutineHandle repeat_;
  bool repeating_ = false;
};

}  // namespace game
