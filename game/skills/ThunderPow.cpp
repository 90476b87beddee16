/*
 * Shows the bolt at the target, waits strikeSeconds, then lands the hit and hides the bolt half a
 * second later. The bolt stays where it was placed, while the flash reads the target's position
 * afresh.
 */
#include "game/skills/ThunderPow.h"

#include "engine/core/Object.h"
#include "game/skills/SkillArt.h"

namespace game {

void ThunderPow::Attack() { StartRoutine(Strike()); }

rf::Routine ThunderPow::Strike() {
  rf::Object* bolt = parS_Skill->Owner();
  bolt->SetPosition(TargetPosition());
  Sound("PowH8_2");
  bolt->SetActive(true);
  parS_Skill->Play();
  Sound("PowH8_1");
  co_await rf::WaitForSeconds{strikeSeconds};
  Land();
  Shake();
  Flash(TargetPosition(), rf::Color::Rgb(0xffffff), rf::Color::Rgb(0x80d8ff), 6);
  SlowMotionLater(true);
  co_await rf::WaitForSeconds{0.5f};
  bolt->SetActive(false);
}

}  // namespace game
