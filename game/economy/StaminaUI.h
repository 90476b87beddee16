#pragma once
// The stamina label ("85/100") and the countdown clock ("04:32") of a screen. Registers both
// with the stamina manager when it starts and removes them when it goes.
#include "engine/core/Component.h"

namespace rf {
class Label;
}

namespace game {

class StaminaUI : public rf::Component {
 public:
  rf::Label* textStamina = nullptr;
  rf::Label* textTime = nullptr;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace game
