#pragma once
// A self-acting strike: while a fighter part ("Defence", "Semi" or "Attack") stays inside this
// trigger, the body is pushed once toward the farther of two points, then rests 1 s of game
// time.
#include <array>

#include "engine/core/Component.h"
#include "game/fighter/FighterEnums.h"

namespace rf {
class Object;
class Rigidbody;
}  // namespace rf

namespace game {

class TriggerAttack : public rf::Component {
 public:
  // Nothing to do each frame.
  TriggerAttack() { SetFrameCallsNeeded(false); }

  TYPEATTACK TYPEAT = TYPEATTACK::T_B;  // not used by the behaviour
  bool attacked = false;
  rf::Rigidbody* rg2d = nullptr;
  float ratio = 1;
  std::array<rf::Object*, 2> posAT{nullptr, nullptr};

  void OnTriggerStay(rf::Collider* other) override;

 protected:
  void Awake() override;
};

}  // namespace game
