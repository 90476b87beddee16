#pragma once
// The item bar of the battle HUD: four buff icons, lit while their effect runs.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/fighter/FightServices.h"

namespace rf {
class Object;
}

namespace game {

class UIItem : public rf::Component, public FightHud {
 public:
  // The first instance to wake; may be null.
  static UIItem* Instance() { return instance.Get(); }

  rf::Object* activeATK = nullptr;
  rf::Object* activeDEF = nullptr;
  rf::Object* activeHP = nullptr;
  rf::Object* activeSPD = nullptr;

  void Active(UPGRADE_TYPE type) override;
  void Disable(UPGRADE_TYPE type);
  // Whether that icon is lit (tests and tools).
  bool IsActive(UPGRADE_TYPE type) const;

  // The item bar on the battle HUD, under the player's health bar: four round icons (attack,
  // defence, health, speed), all dark until lit.
  static UIItem* Create(rf::Object* hud, rf::Vec2 at = {-560, 248});

 protected:
  void Awake() override;

 private:
  rf::Object* Icon(UPGRADE_TYPE type) const;
  std::array<bool, 5> lit_{};
  static inline rf::Ref<UIItem> instance;

 private:
  // This one as the fight's item icons while it is the scene's instance.
  rf::Connection installed_;
};

}  // namespace game
