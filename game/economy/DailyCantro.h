#pragma once
// Holds the daily reward panel so that another screen can show it as its own.
#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class DailyCantro : public rf::Component {
 public:
  // The last daily panel started.
  static inline rf::Ref<DailyCantro> instance;
  rf::Object* panelDaily = nullptr;

 protected:
  void Start() override { instance.Reset(this); }
};

inline const rf::ProcessReset resetDailyCantro{[] { DailyCantro::instance.Reset(); }};

}  // namespace game
