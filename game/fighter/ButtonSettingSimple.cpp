#include "game/fighter/ButtonSettingSimple.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/data/SettingData.h"
#include "game/shell/EventDispatcher.h"

namespace game {

void ButtonSettingSimple::Start() {
  // A slider of the settings screen may name the setting for its toggle once that screen
  // exists; a toggle on its own names it itself.
  if (Type == TypeSetting::None) {
    rf::Log::Info("ButtonSettingSimple Attack Type");
    return;
  }
  ready_ = true;
  bOn = Read();
  Refresh();
}

bool ButtonSettingSimple::Read() const {
  switch (Type) {
    case TypeSetting::Vibrate:
      return SettingData::OnVibrate();
    case TypeSetting::Sound:
      return SettingData::OnSound();
    case TypeSetting::Music:
      return SettingData::OnMusic();
    case TypeSetting::None:
      break;
  }
  return false;
}

void ButtonSettingSimple::Store(bool on) const {
  switch (Type) {
    case TypeSetting::Vibrate:
      SettingData::SetOnVibrate(on);
      break;
    case TypeSetting::Sound:
      SettingData::SetOnSound(on);
      break;
    case TypeSetting::Music:
      SettingData::SetOnMusic(on);
      break;
    case TypeSetting::None:
      break;
  }
}

void ButtonSettingSimple::Refresh() {
  if (tOn) tOn->SetActive(bOn);
  if (tOff) tOff->SetActive(!bOn);
  EventDispatcher::Post(EventID::ChangeSetting);
}

void ButtonSettingSimple::Click() {
  if (!ready_) return;
  bOn = !bOn;
  Store(bOn);
  Refresh();
}

}  // namespace game
