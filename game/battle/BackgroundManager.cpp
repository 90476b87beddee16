/*
 * Builds the selected map's arena on waking and schedules its music, both from one map number: 3
 * gives the template "MapBackground/Map3" and the track "map3". If the template does not exist, a
 * plain frame is built instead.
 */
#include "game/battle/BackgroundManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/battle/PracticeArena.h"
#include "game/shell/CacheScene.h"
#include "game/shell/MusicManager.h"
#include "game/shell/TaskUtil.h"

namespace game {

int BackgroundManager::MapNumber() { return CacheScene::indexMap == 0 ? 1 : CacheScene::indexMap; }

void BackgroundManager::Awake() {
  int n = MapNumber();
  CreateMap("Map" + std::to_string(n));
  // The number is captured by value, so the music matches the arena that was built even if
  // indexMap changes during the delay.
  TaskUtil::ScheduleWithTimeScale(
      this, [n] { MusicManager::Instance()->Play("map" + std::to_string(n)); }, 1);
}

void BackgroundManager::CreateMap(const std::string& id) {
  rf::Scene* scene = Owner()->GetScene();
  if (!scene) return;
  std::string path = std::string(pathPrefix) + id;
  if (rf::Templates::Exists(path)) {
    rf::Object* map = rf::Templates::InstantiateInScene(path, *scene);
    if (map) map->SetPosition({0, 0});
    return;
  }
  // Without the map's arena the fight still needs a floor and walls.
  rf::Log::Error("BackgroundManager: no arena " + path + "; the plain arena stands in");
  PracticeArena::BuildFrame(*scene);
}

}  // namespace game
