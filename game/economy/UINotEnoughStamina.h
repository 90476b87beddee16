#pragma once
// The pop-up that tells the player stamina is short, with the current stamina.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Label;
}

namespace game {

class UINotEnoughStamina : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UINotEnoughStamina";

  rf::Label* textStamina = nullptr;

  void Show(const std::string& text);
  void Hide();
};

}  // namespace game
