#include "game/shell/SliderSimple.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/data/SettingData.h"
#include "game/shell/EventDispatcher.h"

namespace game {
namespace {

const char* KeyOf(TypeSetting type) { return type == TypeSetting::Music ? "VolumeMusic" : "VolumeSound"; }

}  // namespace

void SliderSimple::Start() {
  if (Type_ != TypeSetting::Music && Type_ != TypeSetting::Sound) {
    rf::Log::Warning("SliderSimple on \"" + Owner()->Name() +
                     "\" has no Music or Sound type; it stores nothing");
    return;
  }
  if (!slider) slider = Owner()->GetComponent<rf::Slider>();
  curValue = Read();
  fValue = curValue / 100.0f;
  if (slider) {
    // Showing the stored value is not a change: nothing is stored or posted for it.
    slider->SetValueWithoutNotify(fValue);
    onValueChanged_ = slider->onValueChanged.Connect([this](float value) { OnValueChanged(value); });
  }
  ShowValue();
}

int SliderSimple::Read() const {
  int value = Type_ == TypeSetting::Music ? SettingData::VolumeMusic() : SettingData::VolumeSound();
  if (value < 0 || value > 100) {
    // A hand-edited or damaged profile: show the nearest volume, leave the stored value alone.
    int shown = value < 0 ? 0 : 100;
    rf::Log::Warning(std::string("Profile key \"") + KeyOf(Type_) + "\" holds " + std::to_string(value) +
                     ", outside 0 … 100; the slider shows " + std::to_string(shown));
    return shown;
  }
  return value;
}

void SliderSimple::Store(int value) const {
  if (Type_ == TypeSetting::Music) {
    SettingData::SetVolumeMusic(value);
  } else {
    SettingData::SetVolumeSound(value);
  }
}

void SliderSimple::ShowValue() {
  if (textCur) textCur->text = std::to_string(curValue);
}

void SliderSimple::OnValueChanged(float value) {
  if (Type_ != TypeSetting::Music && Type_ != TypeSetting::Sound) return;
  fValue = value;
  // The whole part of value × 100. The slack keeps a value that came from n ÷ 100 (0.29f is
  // a hair below 0.29) at n instead of n − 1.
  curValue = static_cast<int>(std::floor(value * 100.0f + 1e-3f));
  if (curValue < 0) curValue = 0;
  if (curValue > 100) curValue = 100;
  ShowValue();
  Store(curValue);
  EventDispatcher::Post(EventID::ChangeSetting);
}

}  // namespace game
