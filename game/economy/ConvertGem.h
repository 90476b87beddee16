#pragma once
// The gem-to-gold exchange of the shop: one button per pack, each paying `coinsGet[i]` gold for
// the whole part of `prices[i]` gems. The arrays are content of the page and of equal length.
#include <vector>

#include "engine/core/Component.h"

namespace rf {
class Button;
}

namespace game {

class ConvertGem : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIGoldShop";

  std::vector<rf::Button*> btns;
  std::vector<int> coinsGet;
  std::vector<float> prices;
  int idRequest = -1;

  // Buys pack `index`: checks the gems, then credits the gold and debits the gems.
  void ClickGetCoin(int index);

 protected:
  void Awake() override;
};

}  // namespace game
