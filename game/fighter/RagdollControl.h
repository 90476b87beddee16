#pragma once
// The whole-body reaction of a fighter to a knock (one per fighter, on its root): a push on the
// root body, at most once per 0.5 s of real time, and a stun of `delayOnhit` game seconds during
// which the motor ignores moves.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/Enums.h"

namespace rf {
class Object;
class Rigidbody;
}  // namespace rf

namespace game {

class Movement;
class RgContainer;

class RagdollControl : public rf::Component {
 public:
  // Nothing to do each frame.
  RagdollControl() { SetFrameCallsNeeded(false); }

  static constexpr float kForceResetSeconds = 0.5f;  // real time
  static constexpr float kClashForce = 2800;         // a knock that is not a real hit

  rf::Rigidbody* rg2d = nullptr;  // the root body
  Movement* movement = nullptr;
  RgContainer* rgContainer = nullptr;
  rf::Object* tBodyT = nullptr;  // the torso: the fighter's reference point (template)
  bool bHit = false;             // a stun runs
  float delayOnhit = 0.5f;       // seconds of game time (template)
  int countForce = 0;

  // `direction` comes scaled by the caller; realHit: a blow that landed on this fighter (false:
  // a clash between attacking parts).
  void OnHit(rf::Vec2 direction, bool realHit);
  void ResetForce() { countForce = 0; }
  // The torso leaves the battle camera's targets.
  void RemoveTarget();
  CharacterID GetCharacterID() const;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
