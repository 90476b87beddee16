#pragma once
// A fighter's motor (on every fighter root): fighters do not walk, the root body is driven
// directly. Move sets its velocity, RotateAngle turns it toward an angle, UpdateRotate eases it
// back upright. While a knock stun runs (bStun) moves and velocity resets are ignored.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Object;
class Rigidbody;
}  // namespace rf

namespace game {

class Movement : public rf::Component {
 public:
  static constexpr float kTorque = 1100;
  static constexpr float kFastUprightFactor = 18;      // per second
  static constexpr float kFastUprightSeconds = 0.25f;  // game time

  float moveSpeed = 0;                 // velocity per unit of stick deflection
  rf::Object* centerOfMass = nullptr;  // template point: the root body's centre of mass
  rf::Rigidbody* rg2d = nullptr;
  float smoothness = 0;
  float AngleOriginal = 0;
  bool bStun = false;
  float angleVelocity = 0;  // |angular velocity|, degrees per second, sampled every frame
  bool bUpdateFast = false;

  // Root velocity = direction x moveSpeed (not normalised). Ignored while stunned.
  void Move(rf::Vec2 direction);
  // Turns toward `angle` (degrees) by at most 190 degrees per second, the shortest way round.
  void RotateAngle(float angle);
  // Eases toward upright by the factor deltatime x 3.6 (unless a fast uprighting runs).
  void UpdateRotate(float deltatime);
  // A quick 0.25 s uprighting, then `cb`.
  void UpdateRotateFast(std::function<void()> cb);
  void ResetVelocity();
  void ResetAngularVelocity();
  // A torque of direction x 1100 while enabled.
  void Rotate(float direction);
  void ChangeMoveSpeed(float speed) { moveSpeed = speed; }

  // Degrees from `from` to `to` the shortest way round, in (-180, 180].
  static float DeltaAngle(float from, float to);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  rf::Routine RotateFast(std::function<void()> cb);
};

}  // namespace game
