#pragma once
// The player's steering (on the player's fighter root), once per physics step from the virtual
// axes "Horizontal" and "Vertical": a deflection of 0.25 or more moves the body, 0.67 or more
// also turns it toward the stick; releasing the stick stops it dead and lets it ease upright.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/ProcessReset.h"

namespace game {

class Movement;

class PlayerControl : public rf::Component {
 public:
  static constexpr float kMoveThreshold = 0.25f;
  static constexpr float kTurnThreshold = 0.67f;
  static constexpr float kBoosterPercent = 15;
  // The player's weapon sensor, a template the weapons register; made a child of the fighter
  // when it wakes.
  static constexpr const char* kWeaponPlayerPath = "WeaponPlayer";

  // The player's Movement.angleVelocity, copied every physics step (read by the arms).
  static inline float curAngleVelocity = 0;

  Movement* movement = nullptr;
  float smoothness = 0;
  float smoothnessVel = 0;
  bool toLeft = false;
  bool bMoving = false;    // the stick is deflected
  bool bRotating = false;  // turning toward the stick is allowed
  float timer = 0;
  float durationRotate = 1;
  float fValueSpeed = 0;  // the speed stat after boosts
  bool bToIdle = false;   // steering suspended during a fast uprighting

  // No steering, no speed sampling (death, cinematics) / steering again.
  void Freeze();
  void UnFreeze();
  // A quick uprighting after a weapon grab; steering waits for it.
  void CheckToIdle();
  void DoneToIdle() { bToIdle = false; }
  // Speed changed by `ratio` percent of its current value.
  void UpSpeed(float ratio);
  // +15 % speed when the pre-battle speed booster is on; the move speed follows in any case.
  void UpBoosterSpeed();
  // A torque turn for a control bound to it: h1 < 0 right, > 0 left, 0 stop.
  void Rotate(float h1);

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void ApplySpeed();
  // Registrations with the scene's item switchboard.
  rf::Connection onUpSpeed_;
  rf::Connection onBoosterSpeed_;
};

inline const rf::ProcessReset resetPlayerControl{[] { PlayerControl::curAngleVelocity = 0; }};

}  // namespace game
