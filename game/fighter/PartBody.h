#pragma once
// One of the thirteen body parts of a ragdoll: its body, the hinge to its parent part, maybe a
// fixed joint, its main sprite and its tuning. When it wakes it tunes itself from its BodyConfig
// and registers with the fighter's RgContainer; the ways of taking it apart are here.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/ContentRecords.h"
#include "game/fighter/FighterEnums.h"

namespace rf {
class FixedJoint;
class HingeJoint;
class Rigidbody;
class ShapeRenderer;
}  // namespace rf

namespace game {

class PartBody : public rf::Component {
 public:
  // Nothing to do each frame.
  PartBody() { SetFrameCallsNeeded(false); }

  BodyID bodyId = BodyID::None;        // template value; must not be None
  BodyType bodyType = BodyType::None;  // template value; must not be None
  rf::HingeJoint* hj2d = nullptr;
  rf::FixedJoint* fj2d = nullptr;  // only when the config asks for one
  rf::Rigidbody* rg2d = nullptr;
  rf::ShapeRenderer* sprMain = nullptr;  // the sprite of the first child
  BodyConfig bodyConfig;
  float quaNormal = 0;  // local rotation at wake-up (rest pose), degrees
  rf::Vec2 posNormal;   // local position at wake-up
  bool bBreak = true;   // the joints are being or have been broken; cleared on waking

  // "CharacterConfig/C1/BodyConfig/" (player side) or ".../C2/..." (enemy side) + the part's
  // number and name, e.g. "CharacterConfig/C2/BodyConfig/13FootL".
  static std::string ConfigPath(ClassChar side, BodyID id);
  // The config at that path, read once per process.
  static const BodyConfig& LoadConfig(ClassChar side, BodyID id);
  static void ClearConfigCache();

  // Loosens the part so that a strong pull (above 500 N) tears it off. Once only.
  void Break();
  // Tears the part off at once: fixed joint off (first time), hinge break force 0, and a push of
  // the part's velocity x 1000. `direction` is not used.
  void BreakBody(rf::Vec2 direction);
  // Static, back in the rest pose.
  void ToPoseNormal();

  void OnJointBreak(float breakForce) override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
