#pragma once
// A hand's weapon trigger (one on each hand of every fighter; tag "posWeapon"): the circle a
// free weapon must touch to be grabbed, and what the holding hand knows about its arm.
#include "engine/core/Component.h"
#include "game/fighter/FighterEnums.h"

namespace game {

class StatusDefence;

class TriggerWeapon : public rf::Component {
 public:
  // Nothing to do each frame.
  TriggerWeapon() { SetFrameCallsNeeded(false); }

  ClassChar classChar = ClassChar::None;
  // The arm's defence status (its hit level), handed over by the arm's CacheDefence.
  StatusDefence* statusDefence = nullptr;
  bool bLeft = false;   // template: the left hand
  bool blocked = true;  // the hand may not grab
};

}  // namespace game
