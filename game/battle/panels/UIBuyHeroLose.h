#pragma once
// A banner for the lose panel that points at the hero shop (template "UI/UIBuyHeroLose"); it
// has no behaviour of its own and takes no taps.
#include "engine/core/Component.h"

namespace game {

class UIBuyHeroLose : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIBuyHeroLose";
  static void RegisterTemplate();
};

}  // namespace game
