/*
 * Throws the axe as a routine: it appears above the fighter, chases the target's current position
 * frame by frame, then lands the blow with its effects.
 */
#include "game/skills/AxePow.h"

#include "engine/core/Object.h"
#include "game/skills/SkillArt.h"

namespace game {

void AxePow::Attack() { StartRoutine(Fly()); }

rf::Routine AxePow::Fly() {
  rf::Object* axe = parS_Skill->Owner();
  rf::Object* fighter = Fighter();
  axe->SetPosition(fighter ? fighter->Position() + rf::Vec2{0, 1} : Owner()->Position());
  axe->SetActive(true);
  parS_Skill->Play();
  // Spin the way it flies.
  parS_Skill->spin = TargetPosition().x < axe->Position().x ? 900.0f : -900.0f;
  Sound("PowH10_1");
  while (!MoveTowards(axe, TargetPosition(), fSpeed)) co_await rf::NextFrame{};
  Land();
  Sound("PowH10_2");
  Shake();
  // The flash takes its place from the axe, which is hidden only afterwards.
  Flash(axe->Position(), rf::Color::Rgb(0xffffff), rf::Color::Rgb(0xb0bec5), 5);
  axe->SetActive(false);
  SlowMotionLater(true);
}

}  // namespace game
