#pragma once
// Puts the map's arena (backdrop, ground, walls and hazards) into the battle and, a second of
// game time later, starts the map's music.
#include "engine/core/Component.h"

namespace game {

class BackgroundManager : public rf::Component {
 public:
  static constexpr const char* pathPrefix = "MapBackground/";

  // The map number to show: CacheScene.indexMap, 0 counting as 1.
  static int MapNumber();
  void CreateMap(const std::string& id);

 protected:
  void Awake() override;
};

}  // namespace game
