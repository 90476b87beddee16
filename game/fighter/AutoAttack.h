#pragma once
// A self-acting arm strike: a small body held to an arm by a fixed joint. Passive, it rides
// along (kinematic, joint off); when a "Defence" part stays inside its trigger at least
// `rangeAttack` away, it goes active for 0.25 s (dynamic, joint on) and flies at the spot where
// that part was, dragging the arm; then it rests `delayAttack` seconds.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/ContentRecords.h"

namespace rf {
class FixedJoint;
class Object;
class Rigidbody;
}  // namespace rf

namespace game {

class StatusDz;

class AutoAttack : public rf::Component {
 public:
  static constexpr float kActiveSeconds = 0.25f;  // game time

  rf::Object* tArm = nullptr;
  rf::Rigidbody* rg2d = nullptr;
  bool attacked = false;
  AutoAttackConfig config;
  rf::Object* LocalTarget = nullptr;  // marker of the spot to fly at
  float fMaxAttack = 0;
  rf::FixedJoint* fixedJoint2D = nullptr;
  StatusDz* status = nullptr;
  rf::Vec2 localPos;  // rest position under the connected body

  bool IsActive() const { return active_; }
  // A push of unit(direction) x forceAttack in the body's own frame; free again after
  // delayAttack seconds.
  void AttackForce(rf::Vec2 direction);

  void OnTriggerStay(rf::Collider* other) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void GoPassive();
  rf::Routine Strike();
  rf::Object* ConnectedObject() const;
  bool active_ = false;
};

}  // namespace game
