#pragma once
// One star landing: it drops from six times its size to its own while it fades in, over
// `duration` seconds of real time, then calls back once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Drawable;
}

namespace game {

class PickStar : public rf::Component {
 public:
  static constexpr float kStartScale = 6;

  rf::Drawable* img = nullptr;  // its object is the one scaled
  rf::Color color{255, 255, 255, 255};
  float duration = 0.25f;
  std::function<void()> cb;

  // Activates the star, hides it, and after `delay` seconds (0: at once) plays the landing.
  void Play(float delay, std::function<void()> a);
  bool Landing() const { return playing_; }

 protected:
  void Update() override;

 private:
  void Begin();
  void Pose(float t);
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace game
