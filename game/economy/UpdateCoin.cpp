/*
 * Shows a wallet balance that counts towards each new value. Attach registers with the wallet,
 * UpdateStat sets the target and the step per frame, Update moves the shown number, and Finish
 * writes the exact formatted balance.
 */
#include "game/economy/UpdateCoin.h"

#include <cstdlib>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/economy/CoinManager.h"
#include "game/shell/Scaler.h"

namespace game {

void UpdateCoin::Awake() {
  updateCoin = true;
  if (!textCoin) textCoin = Owner()->GetComponent<rf::Label>();
  rf::Object* pulsing =
      textCoin && textCoin->Owner()->ChildCount() > 0 ? textCoin->Owner()->Child(0) : Owner();
  scaler = pulsing->AddComponent<Scaler>();
}

void UpdateCoin::Start() {
  started_ = true;
  Attach();
}

// A counter shown again after it was hidden registers again (Start runs only once).
void UpdateCoin::OnEnable() {
  if (started_) Attach();
}

void UpdateCoin::Attach() {
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet) return;
  // Only the first counter of a kind is registered; it alone may remove the registration.
  balance_ = wallet->ListenBalance(Type, [this](const std::any& value) { UpdateStat(value); });
  if (textCoin)
    textCoin->text = CoinManager::Convert(Type == TypePurchase::Coin ? wallet->coin() : wallet->Gem());
}

void UpdateCoin::UpdateStat(const std::any& newValue) {
  // The pointer form of any_cast returns null for another type instead of throwing.
  const int* value = std::any_cast<int>(&newValue);
  if (!value) return;
  coinLate = coinCur;
  timer = duration;
  coinCur = *value;
  updateCoin = false;
  float frame = rf::Time::UnscaledDeltaTime();
  float frames = frame > 0 ? duration / frame : 0;
  // Widened to long long so that the subtraction cannot overflow an int.
  long long difference = std::llabs(static_cast<long long>(coinLate) - coinCur);
  // With a duration of 0.5 s and 0.02 s frames, a difference of 500 over 25 frames gives steps of
  // 20. A difference below the frame count gives 0, and the number jumps when the timer ends.
  amout = frames > 0 ? static_cast<int>(static_cast<double>(difference) / frames) : 0;
  if (scaler) {
    Scaler* pulse = scaler;
    pulse->Scale(1.2f, 0.01f, [pulse] { pulse->Scale(1.0f, 0.01f); });
  }
}

void UpdateCoin::Update() {
  if (updateCoin) return;
  timer -= rf::Time::UnscaledDeltaTime();
  if (coinCur < coinLate) {
    coinLate -= amout;
  } else if (coinLate >= coinCur) {
    Finish();
    return;
  } else {
    coinLate += amout;
  }
  if (timer <= 0) {
    Finish();
  } else if (textCoin) {
    textCoin->text = std::to_string(coinLate);
  }
}

void UpdateCoin::Finish() {
  if (updateCoin) return;
  updateCoin = true;
  coinLate = coinCur;
  if (textCoin) textCoin->text = CoinManager::Convert(coinCur);
}

void UpdateCoin::OnDisable() {
  // Ends a running count, so the label holds the final balance while hidden.
  Finish();
  // A hidden counter stops listening; shown again, it attaches again.
  balance_.Disconnect();
}

}  // namespace game
