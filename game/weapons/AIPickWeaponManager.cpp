/*
 * Chooses which of an enemy's two hands fetches a weapon and pulls it there frame by frame.
 * GoPickNow sets the hand, target and bPicking; Update then moves the hand until PickDone is
 * called or the target or hand is gone. The first PickDone may also schedule the call for a second
 * weapon.
 */
#include "game/weapons/AIPickWeaponManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/shell/TaskUtil.h"
#include "game/weapons/AIPickWeapon.h"
#include "game/weapons/TriggerWPStatus.h"
#include "game/weapons/WeaponManager.h"

namespace game {

void AIPickWeaponManager::AddAI(AIPickWeapon* AI) {
  for (auto& slot : AIS) {
    if (!slot) {
      slot = AI;
      return;
    }
  }
}

bool AIPickWeaponManager::Free(int i) const {
  AIPickWeapon* hand = AIS[static_cast<size_t>(i)];
  return hand && hand->status && !hand->status->bPicked;
}

bool AIPickWeaponManager::CheckAI() const { return Free(0) || Free(1); }

void AIPickWeaponManager::GoPickNow(rf::Object* t) {
  if (!t) return;
  int chosen = 0;
  if (!Free(0)) {
    chosen = 1;
  } else if (!Free(1)) {
    chosen = 0;
  } else {
    // With both hands free the nearer one goes, and a tie goes to slot 0.
    rf::Vec2 at = t->Position();
    float d0 = rf::Vec2::Distance(AIS[0]->rg2d ? AIS[0]->rg2d->Position() : AIS[0]->Owner()->Position(), at);
    float d1 = rf::Vec2::Distance(AIS[1]->rg2d ? AIS[1]->rg2d->Position() : AIS[1]->Owner()->Position(), at);
    chosen = d0 > d1 ? 1 : 0;
  }
  // With neither hand free, `chosen` is 1 and fails here, leaving a pull already under way
  // unchanged.
  if (!Free(chosen)) return;
  currentIndex = chosen;
  target.Reset(t);
  bPicking = true;
}

void AIPickWeaponManager::Update() {
  if (!bPicking) return;
  AIPickWeapon* hand = AIS[static_cast<size_t>(currentIndex)];
  if (!target || !hand) {
    bPicking = false;
    return;
  }
  hand->MoveRotation(target->Position(), kReachSpeed);
  rf::Log::Info("AIPickWeaponManager update ???");
}

void AIPickWeaponManager::PickDone() {
  bPicking = false;
  // The flag is set before the other hand is checked, so a busy hand uses up the one chance.
  if (bPickDouble) return;
  bPickDouble = true;
  if (!Free(1 - currentIndex)) return;
  TaskUtil::Schedule(
      this, [this] { CallDouble(); }, kDoubleDelaySeconds);
}

void AIPickWeaponManager::CallDouble() {
  if (WeaponManager* manager = WeaponManager::Instance())
    manager->Call_PingDoubleWeaponStart();  // none in a bare arena
}

}  // namespace game
