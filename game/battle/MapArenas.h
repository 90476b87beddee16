#pragma once
// The five map arenas, templates "MapBackground/Map1" ... "MapBackground/Map5": each builds one
// whole arena at the origin (sky, scenery, ground, walls, ceiling, hazards and the zones that
// enemies detour around) and the scene's hazard table. Also registers the detour probe and the
// item capsules, which every battle arena uses.
#include <string>

#include "game/battle/MapArenasKit.h"

namespace game {

struct MapArenas {
  static constexpr int kMaps = 5;
  static std::string TemplatePath(int map);  // "MapBackground/Map" + n
  // The colours of map `map` (1 ... 5): sky, ground and frame (the menus paint its card in them).
  static arena::Palette PaletteOf(int map);
  static void RegisterAll();
};

// The arena templates, the detour probe and the capsules (for the game's registration).
void RegisterArenaTemplates();

}  // namespace game
