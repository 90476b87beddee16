#pragma once
// The settings screen's joystick-side switch: pressing its drag area slides the knob to the
// other side and then stores "JoyLeft" and posts ChangeSetting.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Object;
}

namespace game {

class JoypPosDrag;
class Mover;

class JoyPosCantro : public rf::Component {
 public:
  JoypPosDrag* drag = nullptr;
  Mover* mover = nullptr;             // on the knob
  rf::Object* rectRoll = nullptr;     // the knob
  std::array<rf::Vec2, 2> listPos{};  // [0] left layout, [1] right layout
  float fSpeed = 100;
  bool bJoyLeft = false;
  bool bBlock = false;

  void OnDrag();

 protected:
  void Start() override;
};

}  // namespace game
