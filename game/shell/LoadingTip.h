#pragma once
// Shows one loading tip, picked at random when the loading screen starts.
#include "engine/core/Component.h"

namespace rf {
class Label;
}

namespace game {

class LoadingTip : public rf::Component {
 public:
  rf::Label* label = nullptr;

 protected:
  void Start() override;
};

}  // namespace game
