#pragma once
// Hazard hits on a body part (added to every part of every fighter): when the part touches an
// arena hazard (a collider tagged "Object") it loses the hazard's share of the fighter's maximum
// health, shows the number and blood, is pushed towards its torso and flashes. The flash is the
// part's cooldown: a part still on the hazard when its flash ends is hurt again. Set up by the
// part's BodyHit with the part's flash and the fighter's health.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/ContentRecords.h"

namespace rf {
class Object;
class ShapeRenderer;
struct Collision;
}  // namespace rf

namespace game {

class BodyHit;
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
  // Adds the hazard hits to a body part whose BodyHit has started, set up with the part's flash,
  // the fighter's health, its push and its torso.
  static void AddTo(BodyHit& part);
  // The flash alone.
  void OnHit();
  // The whole-number damage a touch of a hazard of `rateDamage` percent does to a fighter of
  // `maxHealth`.
  static float Damage(float rateDamage, float maxHealth);

  void OnCollisionEnter(const rf::Collision& collision) override;
  // A part resting on a hazard is hurt again once its flash is over.
  void OnCollisionStay(const rf::Collision& collision) override;
  void OnTriggerEnter(rf::Collider* other) override;

 private:
  void Touch(const rf::Collision& collision);
  // A killing touch finishes the fighter as a killing blow would, so the fight's bookkeeping
  // (the enemy count, the end of the battle) hears of it.
  void Finish();
  rf::Routine Flash();

  rf::RoutineHandle flash_;
};

}  // namespace game
