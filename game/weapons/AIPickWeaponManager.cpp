#include "game/weapons/AIPickWeaponManager.h"

#include "engine/core/Object.h"
#include "game/weapons/AIPickWeapon.h"

namespace game {

void AIPickWeapon::MoveRotation(rf::Vec2, float) {}

void AIPickWeaponManager::AddAI(AIPickWeapon* AI) {
  for (auto& slot : AIS) {
    if (!slot) {
      slot = AI;
      return;
    }
  }
}

bool AIPickWeaponManager::CheckAI() const { return true; }

void AIPickWeaponManager::GoPickNow(rf::Object* t) { target.Reset(t); }

void AIPickWeaponManager::PickDone() { bPicking = false; }

void AIPickWeaponManager::CallDouble() {}

}  // namespace game
