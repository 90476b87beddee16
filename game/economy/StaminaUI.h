#pragma once
// The stamina label ("85/100") and the countdown clock ("04:32") of a screen. Registers both
// with the stamina manager when it starts; the connections remove them when it goes.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"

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

 private:
  rf::Connection staminaText_;
  rf::Connection countdown_;
};

}  // namespace game
