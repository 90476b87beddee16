#pragma once
// The scene's switchboard between items and boosters and the player's fighter: the fighter's
// components register their effect callbacks when they start; items and boosters only call
// here. Timed effects count game time.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighter/FighterEnums.h"

namespace game {

class PropertisContact : public rf::Component {
 public:
  // Nothing to do each frame.
  PropertisContact() { SetFrameCallsNeeded(false); }

  using RatioCallback = std::function<void(float)>;
  using Callback = std::function<void()>;

  // The first instance to wake; may be null.
  static PropertisContact* Instance() { return instance.Get(); }

  RatioCallback _RestoreHealh;
  RatioCallback _ActiveShield;
  RatioCallback _UpSpeed;
  std::function<void(TypeItem)> _DisableUIItem;
  std::vector<RatioCallback> _UpATK;
  std::vector<Callback> _UpBoosterAtk;
  std::vector<Callback> _UpBoosterDef;
  Callback _UpBoosterHp;
  Callback _UpBoosterSpeed;

  float fRateRestoreHP = 30;
  float fDurationShield = 5;
  float fRateUpSpeed = 30;
  float fDurationUpSpeed = 10;
  float fRateUpATK = 20;
  float fDurationUpATK = 15;
  // Effect running: [0] health, [1] shield, [2] speed, [3] attack.
  std::array<bool, 4> bActived{};

  // Single callbacks: a later registration replaces an earlier one.
  void RegisterRestoreHealth(RatioCallback a) { _RestoreHealh = std::move(a); }
  void RegisterActiveShield(RatioCallback a) { _ActiveShield = std::move(a); }
  void RegisterUpSpeed(RatioCallback a) { _UpSpeed = std::move(a); }
  void RigisterDisableUIItem(std::function<void(TypeItem)> a) { _DisableUIItem = std::move(a); }
  void RegisterBoosterHp(Callback a) { _UpBoosterHp = std::move(a); }
  void RegisterBoosterSpeed(Callback a) { _UpBoosterSpeed = std::move(a); }
  // Lists: appended.
  void RegisterUpATK(RatioCallback a) { _UpATK.push_back(std::move(a)); }
  void RegisterBoosterAtk(Callback a) { _UpBoosterAtk.push_back(std::move(a)); }
  void RegisterBoosterDef(Callback a) { _UpBoosterDef.push_back(std::move(a)); }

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
  static inline rf::Ref<PropertisContact> instance;
};

}  // namespace game
