#pragma once
// The survival waves: when the fight is ready it starts the first turn (or the recorded high
// turn after a bought skip), brings the turn's enemies one by one at the spawn point farthest
// from the player, and moves to the next turn when the last enemy of a turn is removed or the
// turn's time is up. Ten enemies alive at once end the run.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/survival/SurvivalTurn.h"

namespace rf {
class Label;
class Object;
}  // namespace rf

namespace game {

class SurvivalManager;

class SurvivalSpawn : public rf::Component {
 public:
  static constexpr int kMaxAlive = 10;
  static constexpr float kPlaceDelay = 0.25f;  // game time
  static constexpr float kClearance = 2.5f;    // metres

  std::vector<rf::Vec2> posStart;
  rf::Ref<SurvivalManager> survival;  // the run's manager, wired by the scene
  SurvivalTurn _survivalTurn;
  TurnEnemy currentTurnEnemy;
  EnemyDraw draw;
  float timer = 0;
  float timerNext = 0;
  float durationNextEnemyTurn = 0;
  float durationNextTurn = 0;
  Turn currentTurn;
  int countTurn = 0;
  int countEnemyTurn = 0;
  int maxEnemyTurn = 0;
  int countAll = 0;
  bool bEnd = false;
  int lateCountTurn = 0;
  bool bCreating = false;
  int numberKill = 0;
  rf::Label* textTimer = nullptr;
  rf::Label* textTimerNext = nullptr;
  // The enemies placed and not yet cleared away (the bot and the stability checks read it).
  std::vector<rf::Ref<rf::Object>> placed;

  // The first turn of the run.
  void StartRun();
  // Makes turn `countTurn` current and asks for its first enemy.
  void CreateTurn();
  void RequestEnemy(const std::string& id);
  void NextEnemy();
  // An enemy left the fight.
  void RemoveEnemy();
  // One second of game time went by.
  void Tick();
  // Where the next enemy enters.
  int SpawnIndex() const;
  // An enemy stands on the floor within kClearance of `point` (in x).
  bool Occupied(rf::Vec2 point) const;
  bool AllOccupied() const;
  // The living enemy nearest to `from`; null when none.
  rf::Object* NearestEnemy(rf::Vec2 from) const;
  int AliveEnemies() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  rf::Routine WaitForReady();
  rf::Routine Ticking();
  void Place(const std::string& id);
};

}  // namespace game
