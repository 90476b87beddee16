#pragma once
// The player's weapon-pull guide, as the battle buttons see it: pull the offered weapon to the
// hand, hide the guide. Scene singleton (first instance).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerWeaponPick : public rf::Component {
 public:
  static PlayerWeaponPick* Instance() { return instance.Get(); }

  bool bShow = false;
  int pickCount = 0;

  void Pick() { ++pickCount; }
  void Hide() { bShow = false; }

 protected:
  void Awake() override {
    if (!instance) instance.Reset(this);
  }

 private:
  static inline rf::Ref<PlayerWeaponPick> instance;
};

}  // namespace game
