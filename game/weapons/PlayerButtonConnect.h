#pragma once
// The battle HUD's two buttons: the weapon swing (usable again `durationResetSkill` seconds of
// game time after each swing, the remaining time shown in `imgFill`) and the weapon pull.
#include "engine/core/Component.h"

namespace rf {
class Image;
}

namespace game {

class ButtonSkill;

class PlayerButtonConnect : public rf::Component {
 public:
  ButtonSkill* btnWp = nullptr;     // weapon pull
  ButtonSkill* btnSkill = nullptr;  // weapon swing
  bool bBlockWp = true;
  bool bBlockSkill = true;
  rf::Image* imgFill = nullptr;  // cooldown fill of the swing button
  float durationResetSkill = 4;

  void ShowSkill();
  void HideSkill();
  void ShowButtonWeapon();
  void HideButtonWeapon();
  void ClickAttackWeapon();
  void ClickWeapon();

 protected:
  void Start() override;

 private:
  rf::Routine Cooldown();
};

}  // namespace game
