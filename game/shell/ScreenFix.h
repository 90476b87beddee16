#pragma once
// Fits the hero figure and the bottom bar on extra-wide phones: when created, both are scaled
// down a little by the screen's width ÷ height (21:9, the notched phones near 2.16, 18:9).
// Narrower screens keep their scale.
#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class ScreenFix : public rf::Component {
 public:
  rf::Object* rectChar = nullptr;
  rf::Object* rectBottom = nullptr;

 protected:
  void Awake() override;
};

}  // namespace game
