#pragma once
// The stamina shop pop-up: the packs (StaminaEditor) and an exit that hides it with "UI_Back"
// and then shows the hero cards again. It stays in the scene, hidden, for the next visit.
#include "engine/core/Component.h"

namespace rf {
class Button;
}

namespace game {

class AnimatorPopUpScript;

class StaminaCantro : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIStaminaShop";

  AnimatorPopUpScript* animPop = nullptr;
  rf::Button* btnExit = nullptr;

  void Show();
  void Exit();
};

}  // namespace game
