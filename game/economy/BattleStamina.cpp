/*
 * Keeps the price of a loading battle as a stored hold: Charge writes it, Settle drops it and
 * GiveBack returns it to the player.
 */
#include "game/economy/BattleStamina.h"

#include <algorithm>

#include "engine/prefs/PrefsStore.h"
#include "game/data/GameData.h"
#include "game/data/ProfileIO.h"
#include "game/economy/StaminaManager.h"

namespace game {

bool BattleStamina::Charge(int price) {
  StaminaManager* stamina = StaminaManager::Instance();
  if (!stamina) return false;
  rf::PrefsTransaction charge;  // the spend and the hold reach the profile together
  // A refused spend leaves before the hold is written, so GiveBack cannot return stamina that was
  // not taken.
  if (!stamina->Play(price)) return false;
  rf::Prefs::SetInt(kHeldKey, price);
  return true;
}

void BattleStamina::Settle() {
  if (rf::Prefs::HasKey(kHeldKey)) rf::Prefs::DeleteKey(kHeldKey);
}

int BattleStamina::Held() { return std::clamp(profile::ReadCount(kHeldKey, 0), 0, GameData::PriceStamina); }

int BattleStamina::GiveBack() {
  int held = Held();
  // Tests the key, not the amount, so a hold that reads as 0 is still deleted below.
  if (!rf::Prefs::HasKey(kHeldKey)) return 0;
  rf::PrefsTransaction refund;  // the stamina and the cleared hold reach the profile together
  if (held > 0) {
    if (StaminaManager::HasInstance()) {
      StaminaManager::Instance()->BuyStamina(held);
    } else {
      GameData::SetStamina(profile::AddToCount(GameData::Stamina(), held));
    }
  }
  rf::Prefs::DeleteKey(kHeldKey);
  return held;
}

}  // namespace game
