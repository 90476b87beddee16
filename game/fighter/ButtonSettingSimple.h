#pragma once
// An on/off settings toggle (music, sound or vibration): shows `tOn` or `tOff`, flips and
// stores its setting on Click, and posts ChangeSetting.
#include "engine/core/Component.h"
#include "game/data/Enums.h"

namespace rf {
class Object;
}

namespace game {

class ButtonSettingSimple : public rf::Component {
 public:
  TypeSetting Type = TypeSetting::None;
  rf::Object* tOn = nullptr;
  rf::Object* tOff = nullptr;
  bool bOn = false;

  void Click();

 protected:
  void Start() override;

 private:
  bool Read() const;
  void Store(bool on) const;
  void Refresh();
  bool ready_ = false;
};

}  // namespace game
