#pragma once
// The menu's main panel. Scene-wide: `instance` is set when it starts and cleared when it goes;
// the not-enough pop-up and other menu-only features check it.
#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"

namespace game {

class MainPanel : public rf::Component {
 public:
  static inline rf::Ref<MainPanel> instance;

 protected:
  void Start() override {
    if (!instance) instance.Reset(this);
  }
  void OnDestroy() override {
    if (instance.Get() == this) instance.Reset();
  }
};

inline const rf::ProcessReset resetMainPanel{[] { MainPanel::instance.Reset(); }};

}  // namespace game
