#pragma once
// A hand's weapon trigger as the fighter sees it (the weapons' TriggerWeapon is it): the arm's
// CacheDefence hands it the arm's defence status, which a weapon held in that hand reads. The
// fighter never includes the weapons.
#include "engine/core/Component.h"

namespace game {

class StatusDefence;

class HandTrigger : public rf::Component {
 public:
  // The arm's defence status (its hit level), handed over by the arm's CacheDefence.
  StatusDefence* statusDefence = nullptr;
};

}  // namespace game
