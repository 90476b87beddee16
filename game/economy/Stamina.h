#pragma once
// One stamina pack of the shop: `iStamina` stamina for `iPrice` gems.
#include "engine/core/Component.h"

namespace rf {
class Button;
class Label;
class Object;
}  // namespace rf

namespace game {

class Stamina : public rf::Component {
 public:
  int iStamina = 0;
  int iPrice = 0;
  int indexBtn = 0;
  rf::Button* btnBuy = nullptr;
  rf::Label* textStamina = nullptr;
  rf::Label* textPrice = nullptr;
  rf::Object* bonus = nullptr;  // the pack's bonus decorations, hidden

  void Setup(int stamina, int price, int index);
  // Pays the gems (when there are enough) and adds the stamina.
  void Buy();

 protected:
  void Awake() override;
};

}  // namespace game
