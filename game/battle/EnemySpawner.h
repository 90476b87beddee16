#pragma once
// The campaign battle's enemy queue: chooses the level when it is created, loads its record,
// and creates the enemies one after another at the spawn points.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/Spawner.h"
#include "game/data/LEVEL.h"

namespace rf {
class Object;
}

namespace game {

class EnemyManager;
class WeaponManager;

class EnemySpawner : public rf::Component {
 public:
  static constexpr const char* pathPrefix = "EnemiesPrefabs/";
  static constexpr float kBossScale = 1.5f;

  Spawner levelTemp;
  std::map<std::string, CharacterFormat> listInfo;
  rf::Ref<rf::Object> currentEnemy;
  // The battle's enemy queue and weapon supply, wired by the scene.
  rf::Ref<EnemyManager> enemies;
  rf::Ref<WeaponManager> weapons;
  std::vector<rf::Vec2> posStart;  // at least two
  int indexEnemy = 0;

  // The next enemy of the queue.
  void CreateEnemy();
  // Where the next enemy enters: the second point first, later the one farthest from the player.
  int GetIndexSpawn() const;
  static int FarthestPoint(const std::vector<rf::Vec2>& points, rf::Vec2 from);
  // Advances the campaign after a won level.
  void CheckCurLevel();
  // The campaign step itself, on `record` (the shared current level).
  static void AdvanceCampaign(LEVEL& record, double battleSeconds);
  LEVEL& getCurrentData();
  LEVEL& getLevelReplay() { return getCurrentData(); }
  // The level this battle plays, as it was chosen: the shared record moves on after a win, the
  // battle fought does not.
  const LEVEL& PlayedLevel() const { return played_; }

  // The level this battle plays, chosen when the spawner is created (also with no record).
  static void ChooseLevel();

 protected:
  void Awake() override;
  // Loads the current level's record; false (the battle refused) when it gives no battle.
  bool LoadLevelOrRefuse();
  void Start() override;

 private:
  LEVEL played_;
};

}  // namespace game
