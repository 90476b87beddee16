/*
 * Plays the shark attack as one routine: the whirlpool churns at the target, then the shark rises
 * from below, lands the blow on arrival, drifts on and is hidden.
 */
#include "game/skills/SharkPow.h"

#include "engine/core/Object.h"
#include "game/skills/SkillArt.h"

namespace game {

void SharkPow::Attack() { StartRoutine(Leap()); }

rf::Routine SharkPow::Leap() {
  rf::Object* target = Target();
  Owner()->SetPosition(TargetPosition());
  if (target) Owner()->SetParent(target, true);
  parS_Skill->Owner()->SetActive(true);
  parS_Skill->Play();
  Sound("PowH14_1");
  co_await rf::WaitForSeconds{churnSeconds};
  parS_Skill->Owner()->SetActive(false);
  rf::Object* shark = parS_hit->Owner();
  shark->SetParent(nullptr, true);
  shark->SetRotation(0);
  // It starts 20 units under the target; at a speed of 40 the climb takes about half a second of
  // game time. The loop below reads the target's position again each frame, so a moving target is
  // still met.
  shark->SetPosition(TargetPosition() + rf::Vec2{0, -20});
  shark->SetActive(true);
  parS_hit->Play();
  Sound("PowH14_2");
  while (!MoveTowards(shark, TargetPosition(), fSpeed)) co_await rf::NextFrame{};
  Land();
  Sound("PowH14_3");
  Flash(TargetPosition(), rf::Color::Rgb(0xe1f5fe), rf::Color::Rgb(0x0288d1), 6);
  SlowMotionLater(true);
  // It carries on up a little and drops away.
  for (int i = 0; i < 40; ++i) {
    shark->SetPosition(shark->Position() + rf::Vec2{0, 0.15f});
    co_await rf::NextFrame{};
  }
  shark->SetActive(false);
}

}  // namespace game
