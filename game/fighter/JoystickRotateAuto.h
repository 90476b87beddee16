#pragma once
// A joystick demonstration of the tutorial screens: `pivot` turns `speedRo` degrees per frame
// from `zMin` toward -zMax (isLeft) or +zMax, waits 0.5 s at the end and sweeps the other way;
// `rectButton` shows when the second sweep ends. `pivotSync` follows the pivot smoothly.
#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class JoystickRotateAuto : public rf::Component {
 public:
  static constexpr float kPauseSeconds = 0.5f;  // real time

  rf::Object* pivot = nullptr;
  rf::Object* pivotSync = nullptr;
  rf::Object* rectButton = nullptr;
  float speedRo = 1;
  float fSmoothnes = 5;
  float zMin = 0;
  float zMax = 360;
  float ztemp = 0;
  bool isLeft = false;
  int count = 0;  // sweeps ended

 protected:
  void Start() override;
  void Update() override;

 private:
  float wait_ = 0;
};

}  // namespace game
