#pragma once
// What a striking part (or a held weapon) carries into a blow: its attack value, its owner's
// torso and how it reacts when pushed back. Added to Attack and Semi parts when they start.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Object;
}

namespace game {

class CacheAttack : public rf::Component {
 public:
  // Nothing to do each frame.
  CacheAttack() { SetFrameCallsNeeded(false); }

  bool bOver = false;  // the owner is finished: no more blows from here
  rf::Object* tBodyT = nullptr;
  // Just landed a blow and is pushed back: no other blow until the victim's flash ends.
  bool hited = false;
  float ATK = 0;
  std::function<void(rf::Vec2)> onAttack;

  // Sets `hited` and pushes the attacker back through `onAttack`.
  void OnAttack(rf::Vec2 dir);
};

}  // namespace game
