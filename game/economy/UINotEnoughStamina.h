#pragma once
// The pop-up that tells the player stamina is short, with the current stamina and a way to
// the stamina shop (in the menu, or back to the menu first). It removes itself once hidden.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Label;
class Button;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UINotEnoughStamina : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UINotEnoughStamina";

  rf::Label* textStamina = nullptr;
  AnimatorPopUpScript* animPop = nullptr;
  rf::Button* btnBuy = nullptr;
  rf::Button* btnExit = nullptr;

  void Show(const std::string& text);
  // Creates the pop-up from its template under `parent` and shows `text` (the manager's
  // not-enough-stamina operation).
  static void Open(rf::Object& parent, const std::string& text);
  // "Buy more": the shop page of the menu.
  void BuyMore();
  void Hide();

 protected:
  void OnDisable() override;
};

}  // namespace game
