#pragma once
// What every finishing skill shares: it registers its attack with the battle's SkillContainer
// when it starts, reads the container's target, and has the same ways to land: break the
// target's body (which starts the win), shake the camera, ask for the skill's slow motion, and
// play the hero's skill sounds. Moves are per frame in game time, so slow motion slows them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class CinematicLastHit;
class SkillArt;
class SkillContainer;

class SkillBase : public rf::Component {
 public:
  static constexpr const char* kSkillSlowMotion = "0.8_0.1";
  static constexpr float kSlowMotionDelay = 0.3f;  // seconds after the hit

  // The attack the container runs; reads SkillContainer.target.
  virtual void Attack() = 0;

  // Moves `mover` towards `to` by at most speed x the frame's game time; true once it is there.
  static bool MoveTowards(rf::Object* mover, rf::Vec2 to, float speed);
  // Degrees that turn local -y (the way a picture points) along `direction`.
  static float PointAlong(rf::Vec2 direction);

  // The hits this skill has landed (tests and the trace read it).
  int hits = 0;
  // The container that made this skill, wired by it.
  rf::Ref<SkillContainer> container;

 protected:
  void Start() override;

  rf::Object* Target() const;
  rf::Vec2 TargetPosition() const;
  // The finishing sequence that runs this skill, and its fighter (the root that runs the
  // finishing action); may be null.
  CinematicLastHit* Cinematic() const;
  rf::Object* Fighter() const;
  // The skill's blow: the target's body breaks and the win sequence starts.
  void Land();
  void Shake() const;
  void Sound(const std::string& name) const;
  // "0.8_0.1" after kSlowMotionDelay seconds, of real time or (realTime false) of game time.
  void SlowMotionLater(bool realTime);
  // Shows an impact flash at `at` (the skills' hit effect).
  void Flash(rf::Vec2 at, rf::Color inner, rf::Color outer, float size = 4);
};

}  // namespace game
