/*
 * Posts PingWeapon events for a weapon that nobody holds. Start schedules a single early ping
 * unless the weapon is the player's, and hands CacheWeapon the hooks that start and stop the
 * repeating one. The held state is read again at each post, so a weapon grabbed during a wait
 * stays silent.
 */
#include "game/weapons/AutoPingWeapon.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/shell/EventDispatcher.h"
#include "game/weapons/CacheWeapon.h"

namespace game {

void AutoPingWeapon::Start() {
  cacheWP = Owner()->GetComponent<CacheWeapon>();
  if (!bPlayer && !Held()) StartRoutine(FirstPing());
  if (cacheWP) {
    rf::Ref<AutoPingWeapon> self(this);
    cacheWP->resetPing = [self] {
      if (self) self->ResetPing();
    };
    cacheWP->stopPing = [self] {
      if (self) self->StopPing();
    };
  }
}

// Without a CacheWeapon the weapon counts as not held.
bool AutoPingWeapon::Held() const { return cacheWP && cacheWP->bPicked; }

rf::Routine AutoPingWeapon::FirstPing() {
  co_await rf::WaitForSecondsRealtime{kFirstPingSeconds};
  PingNow();
}

void AutoPingWeapon::PingNow() {
  if (!Held()) EventDispatcher::Post(EventID::PingWeapon, EventParam(Owner()));
}

void AutoPingWeapon::PingDoubleWeapon() {
  rf::Log::Info("PingDoubleWeapon");
  if (!Held() && !bPlayer) EventDispatcher::Post(EventID::PingWeapon, EventParam(Owner()));
}

void AutoPingWeapon::ResetPing() {
  // Ending the old loop first keeps two from pinging side by side.
  StopPing();
  repeat_ = StartRoutine(Repeat());
}

void AutoPingWeapon::StopPing() {
  if (repeating_) StopRoutine(repeat_);
  repeating_ = false;
}

rf::Routine AutoPingWeapon::Repeat() {
  repeating_ = true;
  // Being held only skips a ping; the loop runs on until StopPing.
  while (true) {
    co_await rf::WaitForSeconds{kRepeatSeconds};
    if (!Held()) EventDispatcher::Post(EventID::PingWeapon, EventParam(Owner()));
  }
}

}  // namespace game
