#pragma once
// The volume slider of the settings screen: shows the stored music or sound volume (0 … 100)
// on a 0..1 slider and a label, and on every change stores the new volume and posts
// ChangeSetting so the audio players re-read it.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"

namespace rf {
class Label;
class Slider;
}  // namespace rf

namespace game {

class SliderSimple : public rf::Component {
 public:
  TypeSetting Type_ = TypeSetting::None;  // Music or Sound
  rf::Slider* slider = nullptr;           // a Slider of this object when not set
  rf::Label* textCur = nullptr;           // may be empty
  int curValue = 0;                       // the volume shown, 0 … 100
  float fValue = 0;                       // the slider's value, 0..1

  // The slider moved to `value` (0..1).
  void OnValueChanged(float value);

 protected:
  void Start() override;

 private:
  int Read() const;
  void Store(int value) const;
  void ShowValue();

  rf::Connection onValueChanged_;
};

}  // namespace game
