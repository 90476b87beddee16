#pragma once
// The presentation of a hero just obtained. For a new hero it shows the hero; for a hero that
// was already owned (type Gold or Gem) it shows what it is paid out as instead, and OK credits
// that amount. OK hides and removes the pop-up.
#include <string>

#include "engine/core/Component.h"
#include "game/data/Enums.h"

namespace rf {
class Button;
class Label;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;
class HeroFigure;
class RewardIcon;

class UICharacterShow : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UICharacterShow";

  AnimatorPopUpScript* animPop = nullptr;
  HeroFigure* figure = nullptr;
  rf::Label* txtName = nullptr;
  rf::Object* heroView = nullptr;
  rf::Object* convertView = nullptr;
  RewardIcon* iconGold = nullptr;
  RewardIcon* iconGem = nullptr;
  rf::Label* txtValue = nullptr;
  rf::Object* effect = nullptr;  // the light behind a hero just obtained
  rf::Button* btnOk = nullptr;
  TYPE_UNLOCK type = TYPE_UNLOCK::None;
  int valueConvert = 0;

  // Hero `ID` (0 ... 16).
  void SETUP1(int ID, TYPE_UNLOCK type, int valueConvert);
  // A picture by name instead of a hero.
  void SETUP(const std::string& sprite, TYPE_UNLOCK type, int valueConvert);
  void ClickOk();

 private:
  void Open(TYPE_UNLOCK type, int valueConvert);
  void OnShown();

  bool closing_ = false;
};

}  // namespace game
