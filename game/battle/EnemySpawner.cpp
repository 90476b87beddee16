/*
 * Decides which level a battle plays, loads its enemy queue, makes the enemies one at a time and
 * moves the campaign on after a win. Awake fills levelTemp, which Start and CreateEnemy then read.
 * indexEnemy is the place in the queue and goes up only after an enemy was made.
 * LevelData::CurrentLevel is shared and can be rewritten by AdvanceCampaign, while played_ keeps
 * the level this battle began with.
 */
#include "game/battle/EnemySpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider.h"
#include "engine/platform/Analytics.h"
#include "game/battle/BattleStartCheck.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/PracticeArena.h"
#include "game/data/CharacterData.h"
#include "game/data/LevelData.h"
#include "game/fighter/BadLogic.h"
#include "game/services/QelRemote.h"
#include "game/shell/RequireService.h"
#include "game/shell/TaskUtil.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/SlowmotionManager.h"
#include "game/weapons/WeaponManager.h"

namespace game {
namespace {

std::string ModeText(MODE mode) { return std::string(EnumName(mode)); }

std::string MapId(int map) { return "map" + std::to_string(map); }

}  // namespace

// A hero trial replaces any level chosen before; otherwise an existing choice is kept. With no
// choice outside the tutorial, CurrentLevel stays empty and Awake stops before loading.
void EnemySpawner::ChooseLevel() {
  if (BadLogic::bTryLevel) {
    LevelData::CurrentLevel = LevelData::TryLevel();
    return;
  }
  if (LevelData::CurrentLevel) return;
  // The first fight has no chosen level by design; anywhere else the battle cannot be set up.
  if (BadLogic::bTutorial) {
    rf::Log::Info("Level Chua co du lieu");
    LevelData::CurrentLevel = LEVEL{"map3", 3, MODE::Normal, 1};
  } else {
    rf::Log::Error("Level Chua co du lieu");
  }
}

void EnemySpawner::Awake() {
  ChooseLevel();
  if (!LevelData::CurrentLevel) return;
  played_ = *LevelData::CurrentLevel;
  if (!LoadLevelOrRefuse()) return;
  std::vector<std::string>& queue = levelTemp.levelConfig.listEnemy;
  if (BadLogic::bTryLevel && !queue.empty()) {
    // A hero trial meets a random hero other than the one being tried.
    int tried = 0;
    if (auto id = EnumParse<CharacterID>(CharacterData::TryCharacterID)) tried = EnumValue(*id);
    // The upper bound is left out, so this draws 1 to 15. If tried is 7, a 7 is drawn again and a
    // 4 gives C4. An ID that did not parse leaves tried at 0, which no draw matches.
    int drawn = tried;
    while (drawn == tried) drawn = rf::Random::RangeInt(1, 16);
    queue[0] = "C" + std::to_string(drawn);
  }
  listInfo.clear();
  // Pairs the lists by position up to the end of the shorter one, so a drawn trial hero gets the
  // first entry's values. An ID queued twice keeps those of its later place.
  for (size_t i = 0; i < queue.size() && i < levelTemp.enemisFormat.size(); ++i) {
    listInfo[queue[i]] = levelTemp.enemisFormat[i];
  }
}

bool EnemySpawner::LoadLevelOrRefuse() {
  // The record's own lines (a missing or malformed file) become the refusal's one line when it
  // gives no battle, and are passed on as they were when it does.
  std::vector<std::string> lines;
  {
    rf::LogCapture capture;
    levelTemp = Spawner::Load(*LevelData::CurrentLevel);
    lines = capture.Lines();
  }
  const LEVEL& level = *LevelData::CurrentLevel;
  std::string fault =
      BadLogic::bTutorial
          ? std::string()
          : BattleStartCheck::QueueFault(levelTemp,
                                         Spawner::AssetPath(level.IDMap, level.Mode, level.Level) + ".json");
  if (fault.empty()) {
    for (const std::string& line : lines) rf::Log::Error(line);
    return true;
  }
  BattleStartCheck::Refuse(Owner()->GetScene(), lines.empty() ? fault : lines.front());
  return false;
}

void EnemySpawner::Start() {
  // A refused battle has said why in its one line and is on its way out: no enemy to make.
  if (BattleStartCheck::Refused(Owner()->GetScene())) return;
  RequireService(weapons.Get(), "EnemySpawner", "WeaponManager");
  EnemyManager* manager = RequireService(enemies.Get(), "EnemySpawner", "EnemyManager");
  if (!manager) return;
  // The link and the count are set before CreateEnemy runs, because that calls the manager's
  // ShowActive with the queue index.
  manager->enemySpawner = this;
  if (BadLogic::bTutorial) {
    manager->SetCount(1, {"C12"});
  } else {
    manager->SetCount(levelTemp.levelConfig.numberEnemy, levelTemp.levelConfig.listEnemy);
  }
  if (!currentEnemy) CreateEnemy();
}

// Starting at -1 lets a point at distance 0 count, and of two equal distances the earlier point
// wins. From x = 100, points at -300 and 300 are 400 and 200 away, giving index 0. An empty list
// also gives 0, so callers must check for it before indexing.
int EnemySpawner::FarthestPoint(const std::vector<rf::Vec2>& points, rf::Vec2 from) {
  int best = 0;
  float bestDistance = -1;
  for (size_t i = 0; i < points.size(); ++i) {
    float d = rf::Vec2::Distance(points[i], from);
    if (d > bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int EnemySpawner::GetIndexSpawn() const {
  if (indexEnemy == 0) return posStart.size() > 1 ? 1 : 0;
  // Measured from the node that runs the finishing blow: the player's root (none before the
  // player stands).
  CinematicLastHit* cinematic = CinematicLastHit::Instance();
  return FarthestPoint(posStart, cinematic ? cinematic->Owner()->Position() : rf::Vec2{});
}

// An early return leaves indexEnemy alone, so another call tries the same entry again. On success
// it goes up last, since the spawn point, boss test, weapon and ShowActive need the place of the
// enemy being made.
void EnemySpawner::CreateEnemy() {
  const LevelConfig& config = levelTemp.levelConfig;
  std::string id = BadLogic::bTutorial ? "C12"
                                       : (indexEnemy < static_cast<int>(config.listEnemy.size())
                                              ? config.listEnemy[static_cast<size_t>(indexEnemy)]
                                              : "");
  if (id.empty()) {
    rf::Log::Error("EnemySpawner: no queue entry " + std::to_string(indexEnemy));
    return;
  }
  std::string path = pathPrefix + id + "_Enemy";
  if (QelRemote::ShowZombie) path += "_Zombie";
  rf::Scene* scene = Owner()->GetScene();
  if (!scene || posStart.empty()) return;
  rf::Vec2 at = posStart[static_cast<size_t>(GetIndexSpawn())];
  // The last enemy of a level 15 is its boss, half again as big.
  bool boss = !BadLogic::bTutorial && levelTemp.levelID == LEVELID::L15 &&
              indexEnemy == static_cast<int>(config.listEnemy.size()) - 1;
  rf::Object* enemy = PracticeArena::SpawnFighter(*scene, path, at.x, boss ? kBossScale : 1);
  if (!enemy) {
    rf::Log::Error("EnemySpawner: no template " + path);
    return;
  }
  currentEnemy.Reset(enemy);

  WeaponID weapon = WeaponID::None;
  if (BadLogic::bTutorial) {
    weapon = WeaponID::W10;
  } else if (indexEnemy < static_cast<int>(config.list_weaponID.size())) {
    // The weapon list may be shorter than the queue; an enemy past its end is given no weapon
    // here.
    weapon = config.list_weaponID[static_cast<size_t>(indexEnemy)];
  }
  if (weapon != WeaponID::None) {
    if (WeaponManager* supply = weapons.Get()) supply->SpawnWeapon(enemy, weapon, false);
  }
  if (EnemyManager* manager = enemies.Get()) manager->ShowActive(indexEnemy);
  ++indexEnemy;
}

LEVEL& EnemySpawner::getCurrentData() {
  if (!LevelData::CurrentLevel) LevelData::CurrentLevel = LEVEL{};
  return *LevelData::CurrentLevel;
}

void EnemySpawner::CheckCurLevel() { AdvanceCampaign(getCurrentData(), SlowmotionManager::timer); }

// The record changes only when the last level of a map and mode is won; the tutorial, a map not
// fully unlocked and a replay of an earlier level return before that. An unlock value of 0 means
// not opened yet. It is tested before 1 is written, so winning the last level again does not reset
// later progress.
void EnemySpawner::AdvanceCampaign(LEVEL& record, double battleSeconds) {
  const int m = record.iIDMap;
  const MODE M = record.Mode;
  const int L = record.Level;
  const std::string mode = ModeText(M);
  const bool tutorial = BadLogic::bTutorial;
  std::string clockKey = tutorial
                             ? "Time_Complete_Tutorial" + record.IDMap + "_" + mode + "_" + std::to_string(L)
                             : "Time_Complete_" + record.IDMap + "_" + mode + "_" + std::to_string(L);
  rf::Log::Info(clockKey + " " + std::to_string(static_cast<long long>(battleSeconds)));
  rf::Analytics::Send(clockKey);
  std::string playKey =
      tutorial ? "PlayTutorial" : "Play" + record.IDMap + "_" + mode + "_" + std::to_string(L);
  if (TaskUtil::CheckKeyOne(playKey)) rf::Analytics::Send(playKey);
  if (tutorial) return;

  const int max = LevelData::GetMaxLevelUnlock(record.IDMap, M);
  if (max < LevelData::MaxLevelMap) {
    if (L >= max) {
      rf::Log::Info("Kiem tra Replay//Next Level");
      // Winning level 3 with max at 3 opens level 4. The cap holds when L is already the last
      // level while max is still below it.
      LevelData::SetMaxLevelUnlock(record.IDMap, M, std::min(L + 1, LevelData::MaxLevelMap));
    } else {
      rf::Log::Info("//no dang choi lai");
    }
    return;
  }
  if (L < max) {
    rf::Log::Info(std::to_string(L) + "___" + std::to_string(max));
    return;
  }

  // The last level of this map and mode was won.
  auto nextMap = [&record, m, M] {
    // m and M are copies, so they still name the level won while the record is overwritten. IDMap
    // must change before the lookups below, which ask about the new map.
    record.iIDMap = m + 1;
    record.IDMap = MapId(m + 1);
    record.Level = 1;
    if (LevelData::GetMaxLevelUnlock(record.IDMap, M) == 0) {
      LevelData::SetMaxLevelUnlock(record.IDMap, M, 1);
      LevelData::SetCurrentMode(record.IDMap, M);
      LevelData::sub1 = "Map " + std::to_string(m + 1) + " - " + ModeText(M);
    }
  };
  if (m < Spawner::kMaps && M != MODE::Nightmare) {
    rf::Log::Info("Tang do kho cua map ");
    // Say map 1 is won. With map 2 closed, its harder mode opens and nextMap moves the record to
    // map 2, level 1, in the mode just won. With map 2 open, the record stays on map 1 and returns
    // to level 1, in the harder mode only if this win opened it.
    const bool nextOpen = LevelData::GetMaxLevelUnlock(MapId(m + 1), MODE::Normal) > 0;
    const MODE harder = static_cast<MODE>(EnumValue(M) + 1);
    if (LevelData::GetMaxLevelUnlock(record.IDMap, harder) == 0) {
      LevelData::BUnlockNewMode = true;
      LevelData::SetMaxLevelUnlock(record.IDMap, harder, 1);
      LevelData::SetCurrentMode(record.IDMap, harder);
      if (nextOpen) record.Mode = harder;
      LevelData::sub2 = "Map " + std::to_string(m) + " - " + ModeText(harder);
    }
    if (nextOpen) {
      record.Level = 1;
      LevelData::sub1.clear();
    } else {
      nextMap();
    }
  } else if (m < Spawner::kMaps) {
    rf::Log::Info("neu do kho cao nhat thi chi next map thoi");
    nextMap();
  } else if (M != MODE::Nightmare) {
    rf::Log::Info("Tang do kho va quay lai map 1");
    const MODE harder = static_cast<MODE>(EnumValue(M) + 1);
    record = LEVEL{"map1", 1, harder, 1};
    if (LevelData::GetMaxLevelUnlock("map1", harder) == 0) {
      rf::Log::Info("Kiem tra level xem Mode Unlock chua Chua unlock");
      LevelData::SetMaxLevelUnlock("map1", harder, 1);
    }
    // Moves the mode selected for map1 only if it is still the one just won; another selection is
    // kept.
    if (LevelData::GetCurrentMode("map1") == ModeText(M)) LevelData::SetCurrentMode("map1", harder);
  } else {
    rf::Log::Info("neu do kho cao nhat kt level");
  }
  // Matters when the caller passed its own record; through CheckCurLevel it is already the shared
  // one.
  LevelData::CurrentLevel = record;
}

}  // namespace game
