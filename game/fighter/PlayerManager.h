#pragma once
// The player's health bar on the battle HUD: fed by the bus event ChangeHealth ("90_0.6": the
// health, "_", the ratio), it shows "HP90", "60%", the bars' fill and a short flash.
#include <string>

#include "engine/core/Component.h"
#include "game/shell/EventDispatcher.h"

namespace rf {
class Image;
class Label;
}  // namespace rf

namespace game {

class PlayerManager : public rf::Component {
 public:
  static constexpr float kFlashSeconds = 0.1f;  // game time

  rf::Label* textHealth = nullptr;
  rf::Label* textRatioHealth = nullptr;
  rf::Image* imgFillbar = nullptr;
  rf::Image* imgFillbar1 = nullptr;  // optional
  rf::Image* imgFillEffect = nullptr;

  void ChangeHealth(const std::string& health);
  void Reset();

 protected:
  void Awake() override;

 private:
  rf::Connection _ChangeHealth;
  rf::RoutineHandle flash_;
};

}  // namespace game
