/*
 * Runs the HUD's swing and weapon buttons, each with a block flag that makes its click handler
 * ignore presses. A swing hides its button, and the Cooldown routine empties the fill over the
 * following frames before ShowSkill opens it again. The weapon button stays blocked after a click
 * until ShowButtonWeapon is called.
 */
#include "game/weapons/PlayerButtonConnect.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/fighter/ButtonSkill.h"
#include "game/fighter/WeaponPlayerCantro.h"
#include "game/weapons/PlayerWeaponPick.h"

namespace game {

void PlayerButtonConnect::Start() { ShowSkill(); }

void PlayerButtonConnect::ShowSkill() {
  if (btnSkill) btnSkill->Active(true);
  bBlockSkill = false;
  if (imgFill) imgFill->fillAmount = 0;
}

void PlayerButtonConnect::HideSkill() {
  if (btnSkill) btnSkill->Active(false);
  bBlockSkill = true;
}

void PlayerButtonConnect::ShowButtonWeapon() {
  if (btnWp) btnWp->Active(true);
  bBlockWp = false;
}

void PlayerButtonConnect::HideButtonWeapon() {
  if (btnWp) btnWp->Active(false);
  bBlockWp = true;
}

void PlayerButtonConnect::ClickAttackWeapon() {
  if (bBlockSkill) return;
  // Blocks before the swing, so another click cannot start a second cooldown.
  HideSkill();
  // The HUD outlives the player's fighter (between a fall and a new one nothing swings).
  if (WeaponPlayerCantro* swing = WeaponPlayerCantro::Instance()) swing->Attack();
  StartRoutine(Cooldown());
}

rf::Routine PlayerButtonConnect::Cooldown() {
  float left = durationResetSkill;
  while (left > 0) {
    // With a duration of 2 and 1.5 left the fill is 0.75. The duration is read anew each frame, so
    // the check avoids dividing by zero if it changes midway.
    if (imgFill) imgFill->fillAmount = durationResetSkill > 0 ? left / durationResetSkill : 0;
    co_await rf::NextFrame{};
    left -= rf::Time::DeltaTime();
  }
  ShowSkill();
}

void PlayerButtonConnect::ClickWeapon() {
  if (bBlockWp) return;
  if (PlayerWeaponPick* pick = PlayerWeaponPick::Instance()) {  // the scene's guide; a HUD alone has none
    pick->Pick();
    pick->Hide();
  }
  HideButtonWeapon();
}

}  // namespace game
