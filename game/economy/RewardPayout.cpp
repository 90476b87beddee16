#include "game/economy/RewardPayout.h"

#include "engine/core/Log.h"
#include "game/economy/CoinManager.h"
#include "game/economy/PlayerLevelManager.h"
#include "game/economy/StaminaManager.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/TaskUtil.h"

namespace game {

bool RewardPayout::Pay(TypeReward kind, int amount, bool countsToMembership) {
  if (amount <= 0) return false;
  switch (kind) {
    // The wallet is none only once the process is quitting (its Instance says so).
    case TypeReward::Gold:
      if (CoinManager* wallet = CoinManager::Instance()) wallet->PurchaseCoin(amount);
      return true;
    case TypeReward::Gem:
      if (CoinManager* wallet = CoinManager::Instance()) wallet->PurchaseGem(amount, countsToMembership);
      // The membership total grew: the rank may have risen.
      if (countsToMembership) EventDispatcher::Post(EventID::UpdateVip);
      return true;
    case TypeReward::Exp:
      // Process-wide and made on first use: the level always follows the experience.
      PlayerLevelManager::Instance()->UpdateExp(amount);
      return true;
    case TypeReward::Stamina:
      StaminaManager::Instance()->BuyStamina(amount);
      return true;
    default:
      rf::Log::Warning("RewardPayout: a reward of kind \"" + std::string(EnumName(kind)) +
                       "\" cannot be credited; nothing paid");
      return false;
  }
}

std::string RewardPayout::Describe(TypeReward kind, int amount) {
  std::string number = "+" + TaskUtil::Convert(amount);
  switch (kind) {
    case TypeReward::Gold:
      return number + " gold";
    case TypeReward::Gem:
      return number + (amount == 1 ? " gem" : " gems");
    case TypeReward::Exp:
      return number + " XP";
    case TypeReward::Stamina:
      return number + " stamina";
    default:
      return number;
  }
}

}  // namespace game
