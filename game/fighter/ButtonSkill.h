#pragma once
// A battle button's "usable" look: its `active` object shows while the button can be used.
#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class ButtonSkill : public rf::Component {
 public:
  rf::Object* active = nullptr;

  void Active(bool status);
  bool IsActive() const;
};

}  // namespace game
