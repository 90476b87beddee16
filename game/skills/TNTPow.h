#pragma once
// The flying bomb: the hero lobs a lit bomb in an arc; it lands on the target and blows up.
#include <string>

#include "engine/core/Routine.h"
#include "game/skills/SkillBase.h"

namespace game {

class Hopper;
class SkillArt;

class TNTPow : public SkillBase {
 public:
  SkillArt* tRenderer = nullptr;  // the bomb, hidden until thrown (it draws its own fuse fire)
  Hopper* hopper = nullptr;       // on the bomb
  std::string nameSound;
  bool landed = false;

  void Attack() override;

 protected:
  void Awake() override;

 private:
  void Explode();
};

}  // namespace game
