/*
 * Looks up each service a fight scene relies on and collects the names of those that are absent.
 * AddTo stores the scene's name and whether a revival is offered, and Start runs Check once with
 * them. Start drops the returned list, since RequireService has already dealt with each missing
 * entry.
 */
#include "game/weapons/FightServicesCheck.h"

#include "engine/core/Object.h"
#include "game/fighter/FightServices.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/PropertisContact.h"
#include "game/fighter/RevivalOffer.h"
#include "game/fighter/WeaponSupply.h"
#include "game/shell/RequireService.h"
#include "game/weapons/PlayerWeaponPick.h"
#include "game/weapons/WeaponManager.h"

namespace game {

FightServicesCheck* FightServicesCheck::AddTo(rf::Object& holder, std::string_view scene, bool revivalOffer) {
  auto* check = holder.AddComponent<FightServicesCheck>();
  // An owned copy, because Check runs later and needs a terminated string for c_str().
  check->scene = std::string(scene);
  check->revivalOffer = revivalOffer;
  return check;
}

std::vector<std::string> FightServicesCheck::Check() const {
  std::vector<std::string> missing;
  auto require = [&](const void* service, const char* name) {
    if (!RequireService(service, scene.c_str(), name)) missing.emplace_back(name);
  };
  require(LogicEnemy::Instance(), "LogicEnemy");
  require(PropertisContact::Instance(), "PropertisContact");
  require(WeaponManager::Instance(), "WeaponManager");
  require(WeaponSupply::Current(), "WeaponSupply");
  require(PlayerWeaponPick::Instance(), "PlayerWeaponPick");
  require(FightEffects::Current(), "FightEffects");
  require(FightCamera::Current(), "FightCamera");
  // Asked for only where the scene offers a revival, so others are not reported for lacking one.
  if (revivalOffer) require(RevivalOffer::Current(), "RevivalOffer");
  return missing;
}

void FightServicesCheck::Start() { Check(); }

}  // namespace game
