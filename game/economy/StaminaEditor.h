#pragma once
// Sets up the stamina packs of a shop page from its arrays when it is created.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Stamina;

class StaminaEditor : public rf::Component {
 public:
  std::vector<Stamina*> Staminas;
  std::vector<int> statminaValues;
  std::vector<int> prices;

 protected:
  void Awake() override;
};

}  // namespace game
