#pragma once
// The root of the upgrade panel: it opens with "UI_Popup_Open" (and clears the waiting
// overlay) and its back button plays "ClickBack" and closes it.
#include "engine/core/Component.h"

namespace rf {
class Button;
}

namespace game {

class AnimatorPopUpScript;

class UpgradeMenu : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIUpgradeHero";

  AnimatorPopUpScript* animPop = nullptr;
  rf::Button* btnBack = nullptr;

  // Shows the panel with the hero chosen in the menu.
  void Open();
  void ClickBack();

 protected:
  void Start() override;
};

}  // namespace game
