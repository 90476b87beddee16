#pragma once
// The events of the game-wide bus. Values are fixed.
#include <string_view>

namespace game {

enum class EventID {
  None = 0,
  ChangeHealth = 1,
  SlowMotion = 2,
  OnEndGame = 3,
  NotEnoughCoin = 4,
  OpenDoor = 5,
  HealthLower = 6,
  PauseButton = 7,
  TutorialPow = 8,
  ChangeSetting = 9,
  RequestShop = 10,
  BreakWeapon = 11,
  PingWeapon = 12,
  UpdateVip = 13,
};

std::string_view EventName(EventID id);

}  // namespace game
