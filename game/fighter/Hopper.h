#pragma once
// A hop: the object flies to a target's position along an arc `hopHeight` high, in `fDuration`
// seconds of game time, then calls back. A hop asked for while one runs is dropped.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class Hopper : public rf::Component {
 public:
  float hopHeight = 1.5f;
  float fDuration = 1;
  bool hopping = false;
  rf::Ref<rf::Object> target;
  std::function<void()> callback;

  void Attack(rf::Object* t, std::function<void()> cb);

 protected:
  void Update() override;

 private:
  rf::Vec2 start_;
  rf::Vec2 destination_;
  float u_ = 0;
};

}  // namespace game
