#pragma once
// The pop-up that tells the player gold or gems are short: the current amount and what is
// missing, in the gold or the gem half, with a way to the shop. It removes itself once its
// hide animation has ended.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Label;
class Object;
class Button;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UINotEnoughCoin : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UINotEnoughCoin";

  rf::Label* textGemCur = nullptr;
  rf::Label* textGemNeed = nullptr;
  rf::Label* textCoinCur = nullptr;
  rf::Label* textCoinNeed = nullptr;
  rf::Object* rectCoin = nullptr;
  rf::Object* rectGem = nullptr;
  AnimatorPopUpScript* animPop = nullptr;
  rf::Button* btnYes = nullptr;
  rf::Button* btnExit = nullptr;
  bool bGem = false;

  // `gem` picks the half; `cur` and `need` are shown as they are.
  void Show(bool gem, const std::string& cur, const std::string& need);
  // To the shop page of the menu.
  void Yes();
  void Hide();

 protected:
  void OnDisable() override;
};

}  // namespace game
