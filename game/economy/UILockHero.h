#pragma once
// The pop-up of a hero that cannot be bought yet: why (the hero's lock text) and an offer to
// try the hero in a trial battle. It removes itself once hidden.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Button;
class Label;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UILockHero : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UILockHero";

  AnimatorPopUpScript* animPop = nullptr;
  rf::Label* txtLock = nullptr;
  rf::Button* btnTry = nullptr;
  rf::Button* btnClose = nullptr;
  std::function<void()> tryAction;

  void Show(const std::string& text, std::function<void()> a);
  void ClickTry();
  void Close();

 protected:
  void OnDisable() override;
};

}  // namespace game
