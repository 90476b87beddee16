#pragma once
// The scene's enemy queue as the fighters' bookkeeping (LogicEnemy) sees it: the campaign's
// queue of enemies or the survival run's waves. The scene that runs one wires it into its
// LogicEnemy when it is built; a scene without one (the practice arena) wires nothing.
#include <string>

#include "game/data/Character.h"

namespace rf {
class Object;
}

namespace game {

class EnemyRoster {
 public:
  // An enemy's health text and ratio, for the enemy health bar.
  virtual void SendHealthEnemy(const std::string& text, float ratio) = 0;
  // An enemy left the fight; true when its body should be cleaned up later.
  virtual bool RemoveEnemy() = 0;
  // The stats of the enemy whose CharacterID name is `ID`.
  virtual CharacterStat GetStat(const std::string& ID) const = 0;
  // Counts a kill; true when this kill starts the finishing sequence. Only the campaign's last
  // enemy does.
  virtual bool CheckCinematic() { return false; }
  // The sorting layer of an enemy's sprites.
  virtual std::string GetLayerGraphics() { return "p1"; }
  // A kill at `pos`; survival pays a reward there.
  virtual void RewardOnKill(rf::Object*) {}

 protected:
  ~EnemyRoster() = default;
};

}  // namespace game
