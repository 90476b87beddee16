#pragma once
// An enemy fighter's steering, on its root. Until the battle is ready (BadLogic.bReady) and
// while the player cannot act, the enemy only eases upright: it stands where it is. Disabled
// when the enemy dies.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class Movement;

class AIMovement : public rf::Component {
 public:
  rf::Ref<rf::Object> player;        // current target
  rf::Ref<rf::Object> tCachePlayer;  // the player's fighter, once found
  rf::Object* tCenter = nullptr;     // the enemy's own reference point (template)
  Movement* movement = nullptr;
  float range = 3;  // striking distance (template)
  bool toIdle = false;
  bool bWarmUp = true;
  float delayMove = 4;
  float attackHead = 2;
  bool bPickWeapon = false;
  bool bPing = false;

  // A hand grabbed a weapon.
  void PickWeapon() { bPickWeapon = false; }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
