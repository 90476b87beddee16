#pragma once
// The spin driver of a hard-mode enemy: a virtual joystick that sweeps once round. Each frame
// the pivot turns by speedRo degrees; joyPos is the arrow's direction from the pivot, which the
// enemy's body follows. A sweep ends when it has turned zMax degrees, then its callback runs once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Object;
}

namespace game {

class AInguvkl : public rf::Component {
 public:
  static constexpr const char* kTemplate = "AInguvkl";

  float speedRo = 1;            // degrees per frame
  rf::Object* pivot = nullptr;  // template: the turned point
  rf::Object* arrow = nullptr;  // template: child of the pivot, marks the direction
  float zMin = 0;
  float zMax = 360;
  float ztemp = 0;
  rf::Vec2 joyPos;  // the arrow's direction from the pivot, in the driver's own space
  std::function<void()> cb;

  // Start a sweep from zMin turning negative (left) or positive (right); `a` runs once when it
  // ends. A new sweep replaces the previous one and its callback.
  void RotateLeft(std::function<void()> a);
  void RotateRight(std::function<void()> a);

  // One step of the sweep (called every frame).
  void Step();

  // Registers the driver's template: a pivot with an arrow one unit to its right.
  static void RegisterTemplate();

 protected:
  void Update() override;

 private:
  void StartSweep(float direction, std::function<void()> a);
  float direction_ = -1;
  bool ending_ = false;  // the sweep reached its end; the callback runs on the next step
};

}  // namespace game
