#pragma once
// The survival arena's automatic gravity (on a fighter root): while PlayerLogic.bAutoGravity is
// on, a fighter whose centre is at height 0 or below falls down, one above 0 falls up; every
// part follows the fighter's StatusDz.bDown.
#include "engine/core/Component.h"

namespace rf {
class Object;
class Rigidbody;
}  // namespace rf

namespace game {

class StatusDz;

class AutoGravity : public rf::Component {
 public:
  rf::Object* tCenter = nullptr;  // template point
  bool bDown = false;
  StatusDz* status = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  rf::Rigidbody* body_ = nullptr;
};

}  // namespace game
