#pragma once
// A striking part's side of a clash with another striking part (on Attack parts and weapons).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Object;
}

namespace game {

class CacheCollision : public rf::Component {
 public:
  // Nothing to do each frame.
  CacheCollision() { SetFrameCallsNeeded(false); }

  static constexpr float kResetSeconds = 0.25f;  // real time

  rf::Object* tBodyT = nullptr;
  std::function<void(rf::Vec2)> onCollision;
  bool bOver = false;
  bool collisioned = false;  // a clash is being handled: others are ignored

  // Pushed by the other side's clash: calls onCollision and allows clashes again 0.25 s of
  // real time later.
  void OnCollision(rf::Vec2 dir);
  void Reset() { collisioned = false; }
};

}  // namespace game
