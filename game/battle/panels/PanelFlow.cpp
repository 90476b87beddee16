#include "game/battle/panels/PanelFlow.h"

#include <cmath>

#include "engine/prefs/PrefsStore.h"
#include "game/battle/EnemyManager.h"
#include "game/data/Enums.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/VipMemberData.h"
#include "game/economy/BattleStamina.h"
#include "game/economy/CoinManager.h"
#include "game/economy/StaminaManager.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/Manager.h"

namespace game::panels {

void LoadThroughLoading(SceneName scene) { Manager::Instance()->LoadScene(scene, true); }

bool ReplayBattle(PauseHolder panel) {
  bool reload = false;
  StaminaManager* stamina = StaminaManager::Instance();
  // Held like the FIGHT button's charge: a replay that cannot start gives it back.
  if (stamina && stamina->CheckPlay(kReplayStamina) && BattleStamina::Charge(kReplayStamina)) {
    Manager::Instance()->LoadScene(SceneName::Main, false);
    reload = true;
  }
  if (reload) {
    BadLogic::UNPAUSE_ALL();
  } else {
    BadLogic::UNPAUSE(panel);
  }
  return reload;
}

void CreditGold(int amount) {
  if (amount != 0) CoinManager::Instance()->PurchaseCoin(amount);
}

void StoreAttackBonus() {
  rf::Prefs::SetInt("PW50", 1);
  rf::Prefs::Save();
}

int VipTier() { return VipMemberData::RankIndex(GameData::UserVip()); }

int VipBonus(int coin) {
  float rate = VipMemberData::rateGoldGem[VipTier()];
  // Rates such as 1.8 are not exact in binary: a hair of slack keeps 1.8 × 100 at 80.
  return static_cast<int>(std::floor(static_cast<double>(coin) * (rate - 1.0) + 1e-4));
}

std::string Plus(long long value) { return "+" + CoinManager::Convert(value); }

std::string LevelTag() {
  LEVEL level = LevelData::CurrentLevel.value_or(LEVEL{});
  // The battle's queue knows the level to replay; a panel opened alone reads the shared record.
  if (EnemyManager* enemies = EnemyManager::Instance()) level = enemies->getLevelReplay();
  return std::string(EnumName(level.Mode)) + "_" + level.IDMap + "_" + std::to_string(level.Level);
}

}  // namespace game::panels
