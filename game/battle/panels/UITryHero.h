#pragma once
// The end panel of a hero trial (template "UI/UITryHero"): later, or unlock the tried hero.
#include "engine/core/Component.h"

namespace game {

class UITryHero : public rf::Component {
 public:
  void Show();
  void Later();
  void Unlock();
};

}  // namespace game
