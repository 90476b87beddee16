#pragma once
// A panel whose one button becomes usable only after `duration` seconds of real time.
#include "engine/core/Component.h"

namespace rf {
class Button;
}

namespace game {

class UILoadingCantro : public rf::Component {
 public:
  rf::Button* btn = nullptr;
  float timer = 0;
  float duration = 5;
  bool bCheck = false;

  void Hide();

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
