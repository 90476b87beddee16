#pragma once
// A balance label that counts to each new balance the wallet reports, over `duration` seconds
// of real time, with a pulse of its icon (the label's first child).
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "game/data/Enums.h"

namespace rf {
class Label;
}

namespace game {

class Scaler;

class UpdateCoin : public rf::Component {
 public:
  rf::Label* textCoin = nullptr;
  TypePurchase Type = TypePurchase::Coin;
  Scaler* scaler = nullptr;
  bool updateCoin = true;  // idle
  float timer = 0;
  float duration = 0.25f;
  int coinLate = 0;  // the value shown
  int coinCur = 0;   // the value counted towards
  int amout = 0;     // step per frame

  // The wallet's listener: count from the last target to `newValue` (an int).
  void UpdateStat(const std::any& newValue);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Finish();
  void Attach();

  bool started_ = false;
  rf::Connection balance_;
};

}  // namespace game
