#pragma once
// A marker that templates may carry on a part; it has no behaviour.
#include "engine/core/Component.h"

namespace game {

class UpdateAngleJoint : public rf::Component {
 public:
  UpdateAngleJoint() { SetFrameCallsNeeded(false); }
};

}  // namespace game
