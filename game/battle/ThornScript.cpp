/*
 * Looks up the hazard's info at start and passes its damage rate and this component's hittype to a
 * CacheObject.
 */
#include "game/battle/ThornScript.h"

#include "engine/core/Object.h"
#include "game/battle/CacheObject.h"

namespace game {

void ThornScript::Start() {
  info = HazardInfo(objectID);
  if (!cacheObject) cacheObject = Owner()->GetComponent<CacheObject>();
  if (!cacheObject) cacheObject = Owner()->AddComponent<CacheObject>();
  cacheObject->rateDamage = info.damageRate;
  cacheObject->hittype = hittype;
}

}  // namespace game
