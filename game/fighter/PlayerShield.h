#pragma once
// The player's shield bubble ("Effects/Shield"): shown while the shield item is up.
#include "engine/core/Component.h"

namespace game {

class PlayerShield : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "Effects/Shield";

  void ActiveShield(bool status);
  bool IsShown() const;

  // Registers the "Effects/Shield" template.
  static void RegisterTemplate();
};

}  // namespace game
