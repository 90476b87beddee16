#pragma once
// A ground sensor on a hand or limb: a trigger that reports contact with colliders tagged
// "Ground" to the fighter's GroundConnecter, as its left or right side.
#include "engine/core/Component.h"
#include "game/fighter/FighterEnums.h"

namespace game {

class GroundConnecter;

class CheckGround : public rf::Component {
 public:
  // Nothing to do each frame.
  CheckGround() { SetFrameCallsNeeded(false); }

  bool isGround = false;
  DIRECTION direction = DIRECTION::None;  // Left: the left sensor; any other value the right
  GroundConnecter* groundConnecter = nullptr;

  void OnTriggerEnter(rf::Collider* other) override { Touch(other); }
  void OnTriggerStay(rf::Collider* other) override { Touch(other); }
  void OnTriggerExit(rf::Collider* other) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Touch(rf::Collider* other);
  void SetSide(bool ground);
  rf::Object* FighterRoot() const;
};

}  // namespace game
