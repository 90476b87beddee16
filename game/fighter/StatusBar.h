#pragma once
// A row of dots of which one shows as the current one.
#include <vector>

#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class StatusDot : public rf::Component {
 public:
  rf::Object* rectActive = nullptr;  // shown while this dot is the current one
};

class StatusBar : public rf::Component {
 public:
  std::vector<StatusDot*> statusDots;

  // Shows dot `id` as current and the others not; an id outside the row shows none.
  void Index(int id);
};

}  // namespace game
