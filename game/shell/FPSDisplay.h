#pragma once
// Asks the engine for 60 frames per second when it starts.
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace game {

class FPSDisplay : public rf::Component {
 protected:
  void Start() override { rf::Time::SetTargetFrameRate(60); }
};

}  // namespace game
