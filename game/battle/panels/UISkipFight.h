#pragma once
// The survival skip offer (template "UI/UISkipFight"): a player who has reached turn 10
// may pay gems to start the next run past their best turn.
#include "engine/core/Component.h"

namespace rf {
class Button;
class CanvasGroup;
class Label;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UISkipFight : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UISkipFight";
  static constexpr int kFirstTurnOffered = 10;
  static constexpr float kLoadDelay = 0.25f;
  static void RegisterTemplate();

  rf::Label* textHigh = nullptr;
  rf::Label* textGem = nullptr;
  AnimatorPopUpScript* animPop = nullptr;
  rf::Button* btnOK = nullptr;
  rf::Button* btnNO = nullptr;
  int turnHigh = 0;
  int price = 0;

  // True when there is nothing to offer (the survival run starts as usual); false when the
  // offer opened.
  bool ShowPopup();
  void ClickOK();
  void ClickNO();
  void HidePopup();

 protected:
  void Awake() override;

 private:
  rf::CanvasGroup* group_ = nullptr;
  bool leaving_ = false;
};

}  // namespace game
