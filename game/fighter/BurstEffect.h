#pragma once
// A small particle burst drawn by code: dots thrown out from the object's position that slow
// down and fade over `duration` seconds of real time. Play restarts it. The pattern is fixed (no
// random draws), so effects never touch the game's random sequence.
#include "engine/render/Drawable.h"

namespace game {

class BurstEffect : public rf::Drawable {
 public:
  BurstEffect();
  void Draw(rf::RenderDevice& device) const override;

  int count = 10;
  float speed = 3;  // world units per second at the start
  float dotRadius = 0.12f;
  float duration = 0.45f;  // seconds of real time
  // Pulls the dots down (blood) or lets them rise (dust), world units per second squared.
  float fall = 4;

  void Play();
  bool Playing() const { return age_ < duration; }

 protected:
  void Update() override;

 private:
  float age_ = 1e9f;
};

}  // namespace game
