#pragma once
// The thrown axe: it leaves the hero's hand spinning and flies straight into the target.
#include "engine/core/Routine.h"
#include "game/skills/SkillBase.h"

namespace game {

class SkillArt;

class AxePow : public SkillBase {
 public:
  SkillArt* parS_Skill = nullptr;  // the axe
  float fSpeed = 30;

  void Attack() override;

 private:
  rf::Routine Fly();
};

}  // namespace game
