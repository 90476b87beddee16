#pragma once
// The moment a campaign battle has really started: at the end of its first frame, every spawner
// has run, and a battle nothing refused (see BattleStartCheck) keeps the stamina paid for it.
// Scene component of the battle; it does its one job and then asks for no more frame calls.
#include "engine/core/Component.h"

namespace game {

class BattleStarted : public rf::Component {
 protected:
  void LateUpdate() override;
};

}  // namespace game
