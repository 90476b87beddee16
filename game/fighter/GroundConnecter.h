#pragma once
// What a fighter's two ground sensors report (added to the fighter root by the left sensor).
#include "engine/core/Component.h"

namespace game {

class GroundConnecter : public rf::Component {
 public:
  // Nothing to do each frame.
  GroundConnecter() { SetFrameCallsNeeded(false); }

  bool isGroundLeft = false;
  bool isGroundRight = false;
};

}  // namespace game
