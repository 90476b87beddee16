#include "game/economy/Stamina.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/CoinManager.h"
#include "game/economy/StaminaManager.h"

namespace game {

void Stamina::Awake() {
  if (btnBuy) btnBuy->onClick.AddListener([this] { Buy(); });
}

void Stamina::Setup(int stamina, int price, int index) {
  iStamina = stamina;
  iPrice = price;
  indexBtn = index;
  if (textStamina) textStamina->text = CoinManager::Convert(stamina);
  if (textPrice) textPrice->text = CoinManager::Convert(price);
  if (bonus) bonus->SetActive(false);
}

void Stamina::Buy() {
  CoinManager* wallet = CoinManager::Instance();  // none only once the process is quitting
  if (!wallet || !wallet->CheckGem(iPrice)) return;
  // The price and what it buys reach the profile together, or neither does.
  rf::PrefsTransaction purchase;
  wallet->PurchaseGem(-iPrice, false);
  StaminaManager::Instance()->BuyStamina(iStamina);
}

}  // namespace game
