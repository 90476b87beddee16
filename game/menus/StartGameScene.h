#pragma once
// The additive scene "StartGame": the name screen (register on the first start, change for
// 5,000 gold later), the player card, and the avatar choice among the owned heroes' portraits.
// It unloads itself when its screen closes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace rf {
class Button;
class InputField;
class Label;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;
class UIInforPlayer;

class UiRegisterName : public rf::Component {
 public:
  static constexpr int kChangePrice = 5000;
  static constexpr const char* TitlePrefix[2] = {"NAME", "CHANGE NAME"};
  static constexpr const char* SubPrefix[2] = {"PLEASE TYPE YOUR NAME", "TYPE YOUR NAME YOU WANT TO CHANGE"};

  rf::InputField* inputName = nullptr;
  rf::Button* btnConfirm = nullptr;
  rf::Button* btnExit = nullptr;
  AnimatorPopUpScript* animPop = nullptr;
  rf::Label* textTitle = nullptr;
  rf::Label* textSub = nullptr;
  rf::Label* textPrice = nullptr;
  rf::Object* rectRegister = nullptr;
  rf::Object* rectChangeName = nullptr;
  bool bRegister = true;
  std::string curName;
  std::function<void()> callback;

  void Show(std::function<void()> cb, bool reg);
  void OnClickConfirm();
  void ClickChangeName();
  void Hide();

 protected:
  void Start() override;

 private:
  void Store(const std::string& name);
};

class ButtonSelectAvatar;

class UIAvatarSelect : public rf::Component {
 public:
  AnimatorPopUpScript* anim = nullptr;
  std::vector<int> listIDS;  // hero numbers in button order: owned first
  std::vector<ButtonSelectAvatar*> buttons;
  std::function<void()> callback;

  void Show(std::function<void()> cb);
  void Hide();
  void Select(ButtonSelectAvatar* button);
  // Hero numbers 1 ... 17: owned ones first, each group ascending.
  static std::vector<int> Order();
};

class ButtonSelectAvatar : public rf::Component {
 public:
  int idHero = 1;
  bool owned = false;
  rf::Object* rectLock = nullptr;
  rf::Object* rectFocus = nullptr;
  rf::Button* btn = nullptr;
  void SetFocus(bool focus);
};

class StartCantro : public rf::Component {
 public:
  UiRegisterName* uiRegister = nullptr;
  UIInforPlayer* uiInfor = nullptr;
  UIAvatarSelect* uiAvatar = nullptr;

  void ShowRegister();
  void ShowInfor();
  void ShowChangeName();
  void ShowAvatar();
  void ExitScene();

  static void RegisterScene();

 protected:
  void Start() override;
};

}  // namespace game
