#pragma once
// The wallet and stamina bar of the menu: the gold and gem counters, the stamina label with
// its clock, and the buttons to the stamina shop, the gold-for-gems exchange and the hero
// upgrade panel. While it exists it serves the menu's shop requests (the not-enough pop-ups),
// and a request made from another scene (backToBuyStamina) opens the stamina shop a second
// after the menu starts.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"

namespace rf {
class Object;
}

namespace game {

class EconomyMenuBar : public rf::Component {
 public:
  static constexpr const char* kObjectName = "EconomyBar";
  static constexpr float kShopDelay = 1.0f;  // seconds of real time

  // Adds the bar to `screen`; pop-ups open under `screen`.
  static EconomyMenuBar* Build(rf::Object* screen);

  rf::Object* popupParent = nullptr;

  void OpenStaminaShop();
  void OpenGoldShop();
  void OpenUpgrade();

 protected:
  void Start() override;

 private:
  rf::Object* Reuse(const char* path);
  rf::Connection openShop_;
};

}  // namespace game
