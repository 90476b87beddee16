#pragma once
// The pop-up of a level reward box: the box shakes, its lid flies open with a burst of light,
// and the reward rises out of it; a hero made available to buy shows beside it. OK closes it.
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
class GiftBox;
class HeroFigure;

class UILevelReward : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UILevelReward";
  static constexpr const char* kOkButton = "btnOkLevelReward";
  static constexpr float kShowDelay = 0.25f;  // real seconds
  static constexpr float kOpenSeconds = 0.7f;

  rf::Button* btnOK = nullptr;
  AnimatorPopUpScript* animPop = nullptr;
  GiftBox* boxGifAnim = nullptr;
  TypeReward typeReward = TypeReward::None;
  int ValueReward = 0;
  rf::Object* rectReward = nullptr;
  rf::Object* rectHero = nullptr;
  rf::Object* rectPlus = nullptr;
  rf::Label* textTitle = nullptr;
  rf::Label* textValue = nullptr;
  rf::Label* textHero = nullptr;
  HeroFigure* figure = nullptr;
  bool showw = false;
  std::string id;  // hero number text

  // `level`: the level the box follows, for the title.
  void SetupReward(TypeReward type, int value, int level);
  void SetupReward(TypeReward type, int value, int level, CharacterID idHero);
  void Show();
  void Hide();
  // 0 before the box starts to open, 1 once it is open (tests and screenshots).
  float Openness() const;

 protected:
  void Update() override;

 private:
  void PlayAnim();
  bool opening_ = false;
  float time_ = 0;
};

void RegisterLevelRewardPopUp();

}  // namespace game
