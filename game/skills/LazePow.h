#pragma once
// The laser from above: a drone glides over the target, hums, and burns it with a beam.
#include "engine/core/Routine.h"
#include "game/skills/SkillBase.h"

namespace game {

class SkillArt;

class LazePow : public SkillBase {
 public:
  SkillArt* parS_Skill = nullptr;  // the drone and its beam
  float fSpeed = 40;
  float fRange = 4.5f;        // the height the drone stops at (world y, inside the closed-in view)
  float beamSeconds = 2.25f;  // game time from the beam to the hit

  void Attack() override;

 private:
  rf::Routine Fire();
};

}  // namespace game
