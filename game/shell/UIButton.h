#pragma once
// The press effect of the game's buttons: while held the button shrinks by 0.05 and sinks 5
// canvas units; a click plays "Click". A button that cannot be pressed shows nothing.
#include "engine/core/Component.h"

namespace rf {
class Button;
}

namespace game {

class UIButton : public rf::Component {
 public:
  static constexpr float kShrink = 0.05f;
  static constexpr float kSink = 5;

  rf::Button* btn = nullptr;
  float localSacleXOrinignal = 1;
  bool bDown = false;

  void OnPress();
  void OnRelease();
  void OnClick();

 protected:
  void Awake() override;
  void OnDisable() override;
};

}  // namespace game
