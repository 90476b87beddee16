/*
 * Serves the fighters' weapon requests through the WeaponSupply interface. SpawnWeapon works out
 * the positions and which weapons belong together, and Make builds each one from its template and
 * gives it an AutoPingWeapon. Start sets the enemy thresholds once for the level.
 */
#include "game/weapons/WeaponManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/data/LevelData.h"
#include "game/fighter/BadLogic.h"
#include "game/weapons/AutoPingWeapon.h"
#include "game/weapons/WeaponDropData.h"

namespace game {

void WeaponManager::Awake() {
  // A later instance neither replaces the first nor installs itself as supply, so OnDestroy must
  // release both only for the instance that holds them.
  if (!instance) {
    instance.Reset(this);
    installed_ = WeaponSupply::Install(*this, *this);
  }
  PlayerLogic::bEndWeapon = false;
}

void WeaponManager::OnDestroy() {
  if (instance.Get() == this) {
    instance.Reset(nullptr);
    installed_.Disconnect();
  }
}

void WeaponManager::Start() {
  WeaponDrop table = WeaponDrop::Load();
  // The null test on CurrentLevel guards the lookup in the else branch, which reads through it.
  if (BadLogic::bTryLevel || BadLogic::bTutorial || BadLogic::bSurvival || !LevelData::CurrentLevel) {
    EnemyRatioDrop = {1, 1, 1};
  } else {
    EnemyRatioDrop = table.GetRatio(LevelData::CurrentLevel->Mode, LevelData::CurrentLevel->iIDMap);
  }
}

bool WeaponManager::CheckDoubleWeapon(WeaponID ID) {
  return ID == WeaponID::W4 || ID == WeaponID::W6 || ID == WeaponID::W7;
}

void WeaponManager::Call_PingDoubleWeaponStart() {
  if (!PingDoubleWeaponStart) return;
  rf::Log::Info("Call_PingDoubleWeaponStart");
  PingDoubleWeaponStart();
}

rf::Object* WeaponManager::Make(WeaponID ID, rf::Vec2 at, bool mirrored, bool bPlayer, bool second) {
  std::string resource = path + std::string(EnumName(ID));
  rf::Scene* scene = Owner()->GetScene();
  rf::Object* weapon =
      scene ? rf::Templates::InstantiateInScene(resource, *scene) : rf::Templates::Instantiate(resource);
  if (!weapon) return nullptr;  // logged by Templates
  weapon->SetPosition(at);
  if (mirrored) {
    rf::Vec2 s = weapon->LocalScale();
    // Taking fabs first makes the x scale negative whatever sign the template has.
    weapon->SetLocalScale({-std::fabs(s.x), s.y});
  }
  auto* ping = weapon->AddComponent<AutoPingWeapon>();
  ping->bPlayer = bPlayer;
  if (second && !bPlayer) {
    // Only the most recently spawned second weapon of an enemy is called for later.
    rf::Ref<AutoPingWeapon> call(ping);
    Register_PingDoubleWeaponStart([call] {
      if (call) call->PingDoubleWeapon();
    });
  }
  return weapon;
}

void WeaponManager::SpawnWeapon(rf::Object* pos, WeaponID ID, bool bPlayer) {
  if (!pos || ID == WeaponID::None) return;
  lastSpawned = ID;
  lastForPlayer = bPlayer;
  ++spawnCount;
  lastWeapons = {};
  rf::Vec2 p = pos->Position();
  // The second weapon uses the opposite offset: for an enemy at x = 10 the first appears at 8 and
  // the second at 12.
  float x = bPlayer ? kSideOffset : -kSideOffset;
  lastWeapons[0].Reset(Make(ID, {p.x + x, p.y + kAboveOffset}, false, bPlayer, false));
  if (CheckDoubleWeapon(ID)) {
    lastWeapons[1].Reset(Make(ID, {p.x - x, p.y + kAboveOffset}, true, bPlayer, true));
  } else if (ID == WeaponID::W1) {
    lastWeapons[1].Reset(Make(WeaponID::W2, {p.x - x, p.y + kAboveOffset}, false, bPlayer, true));
  }
}

}  // namespace game
