#pragma once
// Values one scene leaves for the next. Set to these defaults only when the process starts.
#include "engine/core/ProcessReset.h"
#include "game/shell/SceneName.h"

namespace game {

struct CacheScene {
  // The build index Preload has not been asked for anything yet.
  static constexpr int kNoSceneRequested = 100;

  static inline int indexMap = 1;
  static inline int indexScene = kNoSceneRequested;
  static inline bool bAchievementChecking = false;
  static inline StartTypeSetup TypeStart = StartTypeSetup::None;

  static void Reset() {
    indexMap = 1;
    indexScene = kNoSceneRequested;
    bAchievementChecking = false;
    TypeStart = StartTypeSetup::None;
  }
};

inline const rf::ProcessReset resetCacheScene{&CacheScene::Reset};

}  // namespace game
