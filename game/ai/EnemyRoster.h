#pragma once
// The scene's enemy queue, as the enemy bookkeeping (LogicEnemy) routes to it: the campaign's
// EnemyManager and the survival run's SurvivalManager implement it and install themselves when
// they wake, so the bookkeeping never includes the battle or the survival run. A practice arena
// installs none: then an enemy has its hero's base stats and a kill ends nothing.
#include <string>

#include "game/ai/ModeGame.h"
#include "game/data/Character.h"
#include "game/fighter/FightServices.h"

namespace rf {
class Object;
}

namespace game {

class EnemyRoster : public FightService<EnemyRoster> {
 public:
  // The scene mode this queue serves; the bookkeeping routes to it only in that mode.
  virtual ModeGame RosterMode() const = 0;
  // An enemy's health text and ratio, for the enemy health bar.
  virtual void SendHealthEnemy(const std::string& text, float ratio) = 0;
  // An enemy left the fight; true when its body should be cleaned up later.
  virtual bool RemoveEnemy() = 0;
  // The stats of the enemy whose CharacterID name is `ID`.
  virtual CharacterStat GetStat(const std::string& ID) const = 0;
  // Whether this kill starts the finishing sequence; only a campaign's last enemy does.
  virtual bool CheckCinematic() { return false; }
  // The sorting layer of an enemy's sprites.
  virtual std::string GetLayerGraphics() { return "p1"; }
  // A kill at `pos` (survival pays a reward there).
  virtual void RewardOnKill(rf::Object* /*pos*/) {}

 protected:
  ~EnemyRoster() = default;
};

}  // namespace game
