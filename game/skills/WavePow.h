#pragma once
// The shock wave: rings of force roll out of the hero's chest towards the target.
#include "engine/core/Routine.h"
#include "game/skills/SkillBase.h"

namespace game {

class SkillArt;

class WavePow : public SkillBase {
 public:
  SkillArt* parS_Skill = nullptr;  // the rings, drawn along +x
  float hitSeconds = 0.5f;

  void Attack() override;

 private:
  rf::Routine Roll();
};

}  // namespace game
