#pragma once
// Arm stiffening (on ArmR and ArmL): on the player's fighter the arm's fixed joint holds the arm
// rigid like a club while the body spins at 148 degrees per second or more, or while the hand on
// that side touches the ground; enemy arms are driven by the enemy's arm tactics.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class FixedJoint;
}

namespace game {

class GroundConnecter;
class PartBody;

class ArmControl : public rf::Component {
 public:
  rf::FixedJoint* fixedJoint2D = nullptr;
  bool bLeft = false;    // template: ArmL
  bool bUpdate = false;  // true on the player's fighter
  GroundConnecter* groundConnecter = nullptr;

  // Stiffens (true) or relaxes the arm.
  void Attack(bool status);
  float Distance(rf::Vec2 pos) const;
  bool IsStiff() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  rf::Ref<PartBody> part_;  // the arm's own part, looked up once
};

}  // namespace game
