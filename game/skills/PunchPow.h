#pragma once
// The giant punch: power gathers in the hero's fist, then a huge fist slams into the target.
#include "engine/core/Routine.h"
#include "game/skills/SkillBase.h"

namespace game {

class SkillArt;

class PunchPow : public SkillBase {
 public:
  SkillArt* parS_Circle = nullptr;  // the charge at the hand
  SkillArt* parS_Punch = nullptr;   // the giant fist; its object is moved to the target
  float chargeSeconds = 1.25f;
  float punchSeconds = 0.25f;

  void Attack() override;

 protected:
  void Start() override;

 private:
  rf::Routine Punch();
};

}  // namespace game
