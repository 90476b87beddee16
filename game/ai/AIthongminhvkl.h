#pragma once
// An enemy fighter's arm tactics, on its root: it takes its two arms when it wakes. While
// the enemy pauses in striking range the arm nearer the player is held stiff like a club and
// the other hangs loose; at all other times both arms are relaxed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class ArmControl;
class AIMovement;

class AIthongminhvkl : public rf::Component {
 public:
  ArmControl* armControl_L = nullptr;
  ArmControl* armControl_R = nullptr;
  rf::Ref<rf::Object> player;
  AIMovement* aIMovement = nullptr;
  bool bWarmup = true;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
