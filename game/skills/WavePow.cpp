/*
 * Turns the skill object from the hero's chest towards the target, plays the rings and lands the
 * hit after hitSeconds. Direction and reach are measured once at the start, so they don't follow a
 * target that moves.
 */
#include "game/skills/WavePow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/skills/SkillAnchors.h"
#include "game/skills/SkillArt.h"

namespace game {

void WavePow::Attack() { StartRoutine(Roll()); }

rf::Routine WavePow::Roll() {
  if (rf::Object* chest = SkillAnchors::Chest(Fighter())) {
    Owner()->SetParent(chest, false);
    Owner()->SetLocalPosition({0, 0});
  }
  rf::Vec2 d = TargetPosition() - Owner()->Position();
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // A target exactly at the origin would divide by zero, so the wave points along +x instead.
  rf::Vec2 unit = length > 0 ? d * (1 / length) : rf::Vec2{1, 0};
  Owner()->SetRotation(std::atan2(unit.y, unit.x) * 180.0f / 3.14159265f);
  parS_Skill->Owner()->SetActive(true);
  parS_Skill->Play();
  // The rings reach as far as the target.
  parS_Skill->size = std::max(3.0f, length / 1.8f);
  Sound("PowH9");
  co_await rf::WaitForSeconds{hitSeconds};
  Land();
  Shake();
  Flash(TargetPosition(), rf::Color::Rgb(0xffffff), parS_Skill->main, 5);
  co_await rf::WaitForSeconds{0.8f};
  parS_Skill->Owner()->SetActive(false);
}

}  // namespace game
