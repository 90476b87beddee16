/*
 * Mirrors the stored joystick side onto the scene by switching paired objects on and off, once at
 * start and again whenever the settings change.
 */
#include "game/fighter/JoystickSetting.h"

#include "engine/core/Object.h"
#include "game/data/SettingData.h"

namespace game {

void JoystickSetting::Start() {
  // The first-fight tutorial adds its joystick guide here once it exists.
  Show();
  onChangeSetting_ = EventDispatcher::Listen(EventID::ChangeSetting, [this](const EventParam&) { Show(); });
}

void JoystickSetting::Show() {
  isLeft = SettingData::JoyLeft();
  if (joyLeft) joyLeft->SetActive(isLeft);
  if (BtnLeft) BtnLeft->SetActive(isLeft);
  if (joyRight) joyRight->SetActive(!isLeft);
  if (BtnRight) BtnRight->SetActive(!isLeft);
}

// Goes by the side read in the last Show, not by the stored setting.
void JoystickSetting::ShowJoy() {
  rf::Object* shown = isLeft ? joyLeft : joyRight;
  if (shown) shown->SetAsLastSibling();
}

}  // namespace game
