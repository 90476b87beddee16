#pragma once
// An enemy fighter's arm tactics, on its root: the two arms register here when they wake; when
// it starts both arms are relaxed.
#include "engine/core/Component.h"

namespace game {

class ArmControl;
class AIMovement;

class AIthongminhvkl : public rf::Component {
 public:
  // Nothing to do each frame.
  AIthongminhvkl() { SetFrameCallsNeeded(false); }

  ArmControl* armControl_L = nullptr;
  ArmControl* armControl_R = nullptr;
  AIMovement* aIMovement = nullptr;
  bool bWarmup = true;

 protected:
  void Awake() override { bWarmup = true; }
  void Start() override;
};

}  // namespace game
