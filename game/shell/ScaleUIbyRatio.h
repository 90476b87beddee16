#pragma once
// Shrinks an element on screens that are not wide: when enabled, its uniform scale becomes
// 0.65 when the screen's width ÷ height is 0.75 or more, else 1.
#include "engine/core/Component.h"

namespace game {

class ScaleUIbyRatio : public rf::Component {
 public:
  static constexpr float kMinRatio = 0.75f;
  static constexpr float kSmallScale = 0.65f;

 protected:
  void OnEnable() override;
};

}  // namespace game
