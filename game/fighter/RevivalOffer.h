#pragma once
// The one revival offer of a fight, as the player's fighter sees it when it falls. The
// campaign battle's CampaignManager and the survival run's SurvivalManager make it and install
// themselves when they wake; a scene without one (the practice arena) makes no offer.
#include <functional>

#include "game/fighter/FightServices.h"

namespace game {

class RevivalOffer : public FightService<RevivalOffer> {
 public:
  // The survival run's offer; a lost survival run ends with "SURVIVAL", a lost campaign battle
  // with "L".
  virtual bool SurvivalRun() const = 0;
  // Asked when the player's fighter dies: true when an offer opens (the game pauses under it).
  virtual bool CheckRevival() = 0;
  // Where the player's answer to the open offer goes (true: revive).
  virtual void RegisterRevival(std::function<void(bool)> answer) = 0;

 protected:
  ~RevivalOffer() = default;
};

}  // namespace game
