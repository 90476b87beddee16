#pragma once
// The end panel of a hero trial (template "UI/UITryHero"): the tried hero, and two ways back
// to the menu: later, or unlock the tried hero.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Button;
class Image;
class Label;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;
class HeroFigure;

class UITryHero : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UITryHero";
  static void RegisterTemplate();

  AnimatorPopUpScript* animPop = nullptr;
  rf::Image* imgPreview = nullptr;
  HeroFigure* skeletonGraphic = nullptr;
  rf::Label* textName = nullptr;
  rf::Button* btnLater = nullptr;
  rf::Button* btnUnlock = nullptr;

  // The hero's number in "C5" (5); 1 when the id has none.
  static int HeroNumber(const std::string& id);

  void Show();
  void Later();
  void Unlock();

 protected:
  void Awake() override;
};

}  // namespace game
