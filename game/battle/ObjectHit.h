#pragma once
// Hazard hits on a body part (added to every part of every fighter): when the part touches an
// arena hazard it flashes, loses health by the hazard's rate and is pushed. Set up by the part's
// BodyHit with the part's flash and the fighter's health.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/ContentRecords.h"

namespace rf {
class Object;
class ShapeRenderer;
}  // namespace rf

namespace game {

class HealthScript;

class ObjectHit : public rf::Component {
 public:
  // Nothing to do each frame.
  ObjectHit() { SetFrameCallsNeeded(false); }

  bool hited = false;  // in cooldown
  float speedMultiplier = 1;
  AnimationCurve curve;
  rf::ShapeRenderer* sprHit = nullptr;
  rf::Color colorTemp;
  HealthScript* healthScript = nullptr;
  bool bPlayer = false;
  std::function<void(rf::Vec2)> adForce;
  rf::Object* tBody = nullptr;
  bool bSex = false;

  // The flash sprite, its curve, colour and speed, the fighter's health, whether it is the
  // player's fighter, the push callback, the torso and the voice.
  void Setup(rf::ShapeRenderer* spr, const AnimationCurve& flashCurve, rf::Color color, float speed,
             HealthScript* health, bool player, std::function<void(rf::Vec2)> push, rf::Object* torso,
             bool sex);
};

}  // namespace game
