#pragma once
// A speech box that bobs: back and forth between where it starts and that spot offset by
// (rangeX, rangeY), at fSpeed units per second of real time, until it is disabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class Mover;

class TalkBox : public rf::Component {
 public:
  Mover* mover = nullptr;
  float rangeX = 0;
  float rangeY = 12;
  float fSpeed = 24;
  rf::Vec2 originalLocalPos;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Leg(bool outward);
  bool started_ = false;
};

}  // namespace game
