#pragma once
// The scene's switchboard between items and boosters and the player's fighter: the fighter's
// components register their effect callbacks when they start; items and boosters only call
// here. Timed effects count game time.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/fighter/FighterEnums.h"

namespace game {

class PropertisContact : public rf::Component {
 public:
  // Nothing to do each frame.
  PropertisContact() { SetFrameCallsNeeded(false); }

  using RatioCallback = std::function<void(float)>;
  using Callback = std::function<void()>;

  // The first instance to wake; a fight scene has one (FightServicesCheck), a bare arena none.
  static PropertisContact* Instance() { return instance.Get(); }

  rf::Signal<float> _RestoreHealh;
  rf::Signal<float> _ActiveShield;
  rf::Signal<float> _UpSpeed;
  rf::Signal<TypeItem> _DisableUIItem;
  rf::Signal<float> _UpATK;
  rf::Signal<> _UpBoosterAtk;
  rf::Signal<> _UpBoosterDef;
  rf::Signal<> _UpBoosterHp;
  rf::Signal<> _UpBoosterSpeed;

  float fRateRestoreHP = 30;
  float fDurationShield = 5;
  float fRateUpSpeed = 30;
  float fDurationUpSpeed = 10;
  float fRateUpATK = 20;
  float fDurationUpATK = 15;
  // Effect running: [0] health, [1] shield, [2] speed, [3] attack.
  std::array<bool, 4> bActived{};

  // Each registration lasts until the returned connection goes; the registering component
  // keeps it as a member. Single callbacks: a later registration replaces an earlier one.
  [[nodiscard]] rf::Connection RegisterRestoreHealth(RatioCallback a) {
    return Replace(_RestoreHealh, std::move(a));
  }
  [[nodiscard]] rf::Connection RegisterActiveShield(RatioCallback a) {
    return Replace(_ActiveShield, std::move(a));
  }
  [[nodiscard]] rf::Connection RegisterUpSpeed(RatioCallback a) { return Replace(_UpSpeed, std::move(a)); }
  [[nodiscard]] rf::Connection RigisterDisableUIItem(std::function<void(TypeItem)> a) {
    return Replace(_DisableUIItem, std::move(a));
  }
  [[nodiscard]] rf::Connection RegisterBoosterHp(Callback a) { return Replace(_UpBoosterHp, std::move(a)); }
  [[nodiscard]] rf::Connection RegisterBoosterSpeed(Callback a) {
    return Replace(_UpBoosterSpeed, std::move(a));
  }
  // Lists: appended.
  [[nodiscard]] rf::Connection RegisterUpATK(RatioCallback a) { return _UpATK.Connect(std::move(a)); }
  [[nodiscard]] rf::Connection RegisterBoosterAtk(Callback a) { return _UpBoosterAtk.Connect(std::move(a)); }
  [[nodiscard]] rf::Connection RegisterBoosterDef(Callback a) { return _UpBoosterDef.Connect(std::move(a)); }

  // Items.
  void RestoreHealth();
  void ActiveShield();
  void UpSpeed();
  void UpATK();
  // Boosters: each registered callback checks its own booster flag.
  void BoosterATK();
  void BoosterDef();
  void BoosterHp();
  void BoosterSpeed();
  // The timed ends of the two boosts.
  void DownSpeed();
  void DownATK();

 protected:
  void Awake() override;

 private:
  template <class... Args, class F>
  static rf::Connection Replace(rf::Signal<Args...>& slot, F callback) {
    slot.RemoveAllListeners();
    return slot.Connect(std::move(callback));
  }
  static inline rf::Ref<PropertisContact> instance;
};

}  // namespace game
