#pragma once
// The generic projectile skill: a picture falls from high above the target (or, as an arrow,
// from far to the side) and lands on it; hero by hero it is a sword, a spear, a star, a rock...
#include <string>

#include "engine/core/Routine.h"
#include "game/skills/SkillBase.h"

namespace game {

class SkillArt;

class SkillPow : public SkillBase {
 public:
  SkillArt* parS_Skill = nullptr;  // the projectile
  rf::Color hitInner = rf::Color::Rgb(0xffffff);
  rf::Color hitOuter = rf::Color::Rgb(0xffc107);
  float fSpeed = 150;
  bool bRandomPos = false;
  bool bArrow = false;
  std::string nameSound;

  // Where the projectile starts for a target at `target` (draws from the game random source
  // when bRandomPos).
  rf::Vec2 StartPoint(rf::Vec2 target) const;
  void Attack() override;

 private:
  rf::Routine Fly();
};

}  // namespace game
