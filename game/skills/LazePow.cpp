/*
 * Runs the drone's attack as one routine: glide above the target, extend a tracking beam, then
 * land the hit and hide the drone.
 */
#include "game/skills/LazePow.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/skills/SkillArt.h"

namespace game {

void LazePow::Attack() { StartRoutine(Fire()); }

rf::Routine LazePow::Fire() {
  rf::Object* drone = parS_Skill->Owner();
  rf::Object* fighter = Fighter();
  drone->SetPosition((fighter ? fighter->Position() : TargetPosition()) + rf::Vec2{0, fRange});
  drone->SetActive(true);
  parS_Skill->length = 0;
  while (true) {
    // Recomputed each frame, so the drone follows a target that is still moving.
    rf::Vec2 over{TargetPosition().x, fRange};
    MoveTowards(drone, over, fSpeed);
    if (rf::Vec2::Distance(drone->Position(), over) <= 0.1f) break;
    co_await rf::NextFrame{};
  }
  parS_Skill->Play();
  Sound("PowH11_1");
  // The beam reaches down to the target and follows it while it charges.
  for (float t = 0; t < beamSeconds; t += rf::Time::DeltaTime()) {
    drone->SetPosition({TargetPosition().x, fRange});
    // The beam grows to full length in 0.25 s: with the target at y -2.5 the reach is 7, so at 0.1
    // s it is 2.8. A target above the drone gives 0.
    parS_Skill->length = std::max(0.0f, fRange - TargetPosition().y) * std::min(1.0f, t / 0.25f);
    co_await rf::NextFrame{};
  }
  Land();
  Sound("PowH11_2");
  Flash(TargetPosition(), rf::Color::Rgb(0xffffff), rf::Color::Rgb(0xff1744), 6);
  SlowMotionLater(true);
  co_await rf::WaitForSeconds{0.4f};
  drone->SetActive(false);
}

}  // namespace game
