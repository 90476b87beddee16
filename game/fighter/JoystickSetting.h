#pragma once
// Which of the battle's two joysticks shows: the left one (and `BtnLeft`) when the setting
// "JoyLeft" is on, else the right one (and `BtnRight`); again on every ChangeSetting.
#include "engine/core/Component.h"
#include "game/shell/EventDispatcher.h"

namespace rf {
class Object;
}

namespace game {

class JoystickSetting : public rf::Component {
 public:
  rf::Object* joyLeft = nullptr;
  rf::Object* joyRight = nullptr;
  bool isLeft = false;
  rf::Object* BtnLeft = nullptr;   // optional
  rf::Object* BtnRight = nullptr;  // optional

  void Show();
  // The active joystick to the front of its siblings.
  void ShowJoy();

 protected:
  void Start() override;

 private:
  rf::Connection onChangeSetting_;
};

}  // namespace game
