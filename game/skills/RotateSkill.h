#pragma once
// The spinning charge some heroes finish with instead of a skill: the fighter spins and
// throws itself at where the enemy stood, for `duration` seconds of game time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
class Rigidbody;
}  // namespace rf

namespace game {

class CinematicLastHit;

class RotateSkill : public rf::Component {
 public:
  float fSpeed = 900;   // torque
  float fPower = 6000;  // force
  float duration = 1.2f;
  rf::Ref<rf::Object> _enemy;
  // The finishing sequence this charge ends, wired by the skill catalogue.
  rf::Ref<CinematicLastHit> cinematic;
  float angle = 1;

  void SetUp(rf::Object* t);
  void LastHit();
  bool Running() const { return running_; }

 protected:
  void Update() override;

 private:
  bool running_ = false;
  float left_ = 0;
  rf::Vec2 from_;
  rf::Vec2 to_;
};

}  // namespace game
