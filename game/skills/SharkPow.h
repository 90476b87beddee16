#pragma once
// The shark from below: the water churns under the target, then a shark bursts up out of the
// ground and snaps it.
#include "engine/core/Routine.h"
#include "game/skills/SkillBase.h"

namespace game {

class SkillArt;

class SharkPow : public SkillBase {
 public:
  SkillArt* parS_Skill = nullptr;  // the whirlpool
  SkillArt* parS_hit = nullptr;    // the shark
  float fSpeed = 150;
  float churnSeconds = 2.3f;

  void Attack() override;

 private:
  rf::Routine Leap();
};

}  // namespace game
