#pragma once
// The player's fighter performing its skill: the ragdoll stiffens into its pose, the fighter
// backs off to a clear distance from the target, rises a little, drops back to the idle
// height, and at the strike the container runs the skill. After 2 s of real time it is done.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class CinematicLastHit;
class SkillContainer;

class AnimSkill : public rf::Component {
 public:
  static constexpr float kMoveSpeed = 40;      // units per second of game time
  static constexpr float kTurnSpeed = 500;     // degrees per second
  static constexpr float kClearance = 3;       // at least this far from the target in x
  static constexpr float kLimitX = 30;         // both points stay inside -30 … 30
  static constexpr float kExitSeconds = 2;     // real time
  static constexpr float kStrikeDelay = 0.2f;  // game time after reaching the idle height

  rf::Ref<rf::Object> tTarget;
  // The finishing sequence and the skill's container, wired by the skill catalogue.
  rf::Ref<CinematicLastHit> cinematic;
  rf::Ref<SkillContainer> container;
  float yPos_Idle = -2.6f;  // the root's height when the fighter stands on the arena floor
  float rangeFix = 4;
  float quaNormal = 0;  // the rest rotation, degrees
  rf::Vec2 targetBefore;
  rf::Vec2 target;
  bool bMove = false;
  bool bSkillNow = false;
  bool bStruck = false;

  // The two points of the motion for a fighter standing at `bottom` and a target at `t`.
  void Plan(rf::Vec2 bottom, rf::Vec2 t);
  void ActiveSkill(rf::Object* t);
  // The strike frame: the container runs the skill at the target.
  void CallSkill();
  void EndSkill();
  void ExitSync();

 protected:
  void Start() override;
  void Update() override;

 private:
  float sinceDown_ = 0;
};

}  // namespace game
