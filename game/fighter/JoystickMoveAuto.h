#pragma once
// A joystick demonstration of the tutorial screens: the knob `pivot` moves to `targetA`, then
// back and forth between `targetB` and `targetA` forever; the tap-to-continue button shows once
// the second leg begins.
#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class Mover;

class JoystickMoveAuto : public rf::Component {
 public:
  rf::Object* pivot = nullptr;
  float fSpeed = 1;
  Mover* mover = nullptr;  // on the pivot; added when missing
  rf::Object* targetA = nullptr;
  rf::Object* targetB = nullptr;
  rf::Object* btnTapToContinue = nullptr;
  int count = 0;  // legs begun
  bool bActive = false;

 protected:
  void Start() override;

 private:
  void NextLeg();
};

}  // namespace game
