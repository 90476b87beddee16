#pragma once
// A growing circle marker: Play() shows it with radius 0 and grows its circle collider by
// `speed` per second of game time up to `maxRadius`; then it calls back once and hides.
#include <functional>

#include "engine/core/Component.h"

namespace rf {
class CircleCollider;
}

namespace game {

class CirlceQel : public rf::Component {
 public:
  rf::CircleCollider* circle = nullptr;  // a CircleCollider of this object when not set
  float speed = 1;                       // radius units per second of game time
  float maxRadius = 3;
  float temp = 0;  // the radius reached so far
  std::function<void()> cb;

  void Play(std::function<void()> callback);
  bool Playing() const { return playing_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool playing_ = false;
};

}  // namespace game
