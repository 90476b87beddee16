#pragma once
// "Unlock this hero?": the hero, a yes and a no. Each button calls its callback and hides the
// pop-up; after a yes, `afterYes` runs once the hide animation has ended. Kept under its
// parent, hidden, for the next request.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Button;
class Label;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;
class HeroFigure;

class UIConfirmUnlockCharacter : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIConfirmUnlockCharacter";

  AnimatorPopUpScript* animPop = nullptr;
  rf::Label* txtName = nullptr;
  rf::Label* txtPrice = nullptr;
  HeroFigure* figure = nullptr;
  rf::Button* btnYes = nullptr;
  rf::Button* btnNo = nullptr;
  std::function<void()> yes;
  std::function<void()> no;
  std::function<void()> afterYes;

  // Hero `ID` (0 ... 16).
  void SETUP1(std::function<void()> y, std::function<void()> n, int ID);
  // A picture by name instead of a hero.
  void SETUP(std::function<void()> y, std::function<void()> n, const std::string& sprite);
  void SetPrice(const std::string& text);

  void ClickYes();
  void ClickNo();

 private:
  void Open(std::function<void()> y, std::function<void()> n);
};

}  // namespace game
