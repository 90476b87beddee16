#pragma once
// The scene's enemy bookkeeping: every question about enemies goes through here and is routed
// to the enemy queue the scene wired in when it was built: the campaign's enemy queue
// (ModeGame Single) or the survival run (Survival). The static operations work without an
// instance or a queue too (a practice arena has none): then an enemy's stats are its hero's
// base stats, its sprites sit on "p1", a kill is cleaned up and starts no finishing sequence.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Character.h"
#include "game/fighter/FighterEnums.h"
#include "game/fighter/ModeGame.h"

namespace rf {
class Object;
}

namespace game {

class EnemyRoster;

class LogicEnemy : public rf::Component {
 public:
  // The first instance to wake; may be null.
  static LogicEnemy* Instance() { return instance.Get(); }

  ModeGame ModeGame_ = ModeGame::None;
  int _DamageOfPlayer = 0;  // damage taken by the player's fighter in this scene
  int _DamageOfEnemy = 0;   // damage taken by enemies in this scene
  // The last enemy health report (the practice arena's enemy bar reads it).
  std::string lastHealthText;
  float lastHealthRatio = 1;

  // An enemy's health text and ratio, for the enemy health bar.
  static void SendHealthEnemy(const std::string& text, float ratio);
  // An enemy left the fight; true when its body should be cleaned up later.
  static bool RemoveEnemy();
  // Whether this kill starts the finishing sequence (the campaign's last enemy).
  static bool CheckCinematic();
  // The stats of the enemy whose CharacterID name is `ID`.
  static CharacterStat GetStat(std::string_view ID);
  // The sorting layer of a side's sprites.
  static std::string GetLayerGraphics(ClassChar classChar);
  static void DamageOfPlayer(int v);
  static void DamageOfEnemy(int v);
  // A kill at `pos` (survival pays a reward there).
  static void OnKillEnemy(rf::Object* pos);

  // A hero's stats at upgrade level 0 (the stats of an enemy without a level's table).
  static CharacterStat BaseStat(std::string_view ID);

  // The scene's enemy queue (a component that is an EnemyRoster), wired by the scene that runs
  // one when it is built; it leaves the bookkeeping when the component goes.
  template <class Queue>
  void Wire(Queue& queue) {
    WireRoster(queue, queue);
  }

 protected:
  void Awake() override;

 private:
  void WireRoster(EnemyRoster& roster, rf::Component& owner);
  // The wired queue of the first instance; null without one.
  static EnemyRoster* Roster();

  EnemyRoster* roster_ = nullptr;
  rf::Ref<rf::Component> rosterOwner_;
  static inline rf::Ref<LogicEnemy> instance;
};

}  // namespace game
