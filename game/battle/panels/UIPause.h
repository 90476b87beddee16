#pragma once
// The battle's pause panel (template "UI/UIPause"): continue, home, retry and the boosters.
#include "engine/core/Component.h"

namespace game {

class UIPause : public rf::Component {
 public:
  void Show();
  void Hide();
};

}  // namespace game
