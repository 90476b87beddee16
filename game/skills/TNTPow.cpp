/*
 * Shows the bomb above the fighter and lets the hopper carry it to the target, with Explode as the
 * landing callback. Explode then hides the bomb and deals the hit.
 */
#include "game/skills/TNTPow.h"

#include "engine/core/Object.h"
#include "game/fighter/Hopper.h"
#include "game/skills/SkillArt.h"

namespace game {

void TNTPow::Awake() {
  if (tRenderer) tRenderer->Owner()->SetActive(false);
}

void TNTPow::Attack() {
  rf::Object* bomb = tRenderer->Owner();
  bomb->SetActive(true);
  tRenderer->Play();
  if (rf::Object* fighter = Fighter()) {
    bomb->SetPosition(fighter->Position() + rf::Vec2{0, 1.5f});
    bomb->SetParent(fighter, true);
  }
  Sound(nameSound + "_1");
  rf::Object* target = Target();
  // With nothing to hop with or to, the hit still happens, at once.
  if (!hopper || !target) {
    Explode();
    return;
  }
  hopper->Attack(target, [this] { Explode(); });
}

void TNTPow::Explode() {
  // Lets the explosion take effect only once per component.
  if (landed) return;
  landed = true;
  tRenderer->Owner()->SetActive(false);
  Flash(TargetPosition(), rf::Color::Rgb(0xfff176), rf::Color::Rgb(0xff3d00), 8);
  Land();
  Shake();
  Sound(nameSound + "_2");
  SlowMotionLater(false);
}

}  // namespace game
