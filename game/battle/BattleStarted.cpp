#include "game/battle/BattleStarted.h"

#include "engine/core/Object.h"
#include "game/battle/BattleStartCheck.h"
#include "game/economy/BattleStamina.h"

namespace game {

void BattleStarted::LateUpdate() {
  // A refused battle has given its stamina back already.
  if (!BattleStartCheck::Refused(Owner()->GetScene())) BattleStamina::Settle();
  SetFrameCallsNeeded(false);
}

}  // namespace game
