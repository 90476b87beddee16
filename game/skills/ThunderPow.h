#pragma once
// The thunderbolt: a storm cloud gathers over the target and a bolt strikes it.
#include "engine/core/Routine.h"
#include "game/skills/SkillBase.h"

namespace game {

class SkillArt;

class ThunderPow : public SkillBase {
 public:
  SkillArt* parS_Skill = nullptr;  // the cloud and the bolt
  float strikeSeconds = 0.75f;

  void Attack() override;

 private:
  rf::Routine Strike();
};

}  // namespace game
