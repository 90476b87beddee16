#pragma once
// The upgrade hint of the walk-through: a line of help and a skip button that ends the upgrade
// walk-through for good and removes the hint.
#include "engine/core/Component.h"

namespace rf {
class Button;
}

namespace game {

class SubUpgrade : public rf::Component {
 public:
  rf::Button* btnSkip = nullptr;

  void Skip();

 protected:
  void Awake() override;
};

}  // namespace game
