/*
 * Flies a projectile from an offset start point to the target, then plays the impact and hides it.
 * Attack only starts the Fly routine, which does the work frame by frame.
 */
#include "game/skills/SkillPow.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/skills/SkillArt.h"

namespace game {

// Without bRandomPos a target at (5, 0) gives (5, 20), and bArrow moves that to (-31, 20).
rf::Vec2 SkillPow::StartPoint(rf::Vec2 target) const {
  float x = target.x;
  if (bRandomPos) {
    x = target.x > 0 ? static_cast<float>(rf::Random::RangeInt(-12, -3))
                     : static_cast<float>(rf::Random::RangeInt(3, 12));
  }
  if (bArrow) x -= 36;
  return {x, target.y + 20};
}

void SkillPow::Attack() { StartRoutine(Fly()); }

rf::Routine SkillPow::Fly() {
  rf::Object* projectile = parS_Skill ? parS_Skill->Owner() : Owner();
  projectile->SetPosition(StartPoint(TargetPosition()));
  projectile->SetActive(true);
  if (parS_Skill) parS_Skill->Play();
  Sound(nameSound + "_1");
  Shake();
  while (true) {
    // Read again each frame, so the projectile follows a moving target and keeps pointing at it.
    rf::Vec2 to = TargetPosition();
    projectile->SetRotation(PointAlong(to - projectile->Position()));
    if (MoveTowards(projectile, to, fSpeed)) break;
    co_await rf::NextFrame{};
  }
  Flash(projectile->Position(), hitInner, hitOuter, 5);
  Land();
  Sound(nameSound + "_2");
  SlowMotionLater(true);
  co_await rf::WaitForSeconds{0.1f};
  projectile->SetActive(false);
}

}  // namespace game
