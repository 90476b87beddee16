#pragma once
// Copies the target's world position and rotation after all other per-frame work.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class FollowAll : public rf::Component {
 public:
  rf::Ref<rf::Object> target;

 protected:
  void LateUpdate() override;
};

}  // namespace game
