/*
 * Stores a per-map unlock flag and highest level under profile keys that begin with the map's
 * name, so "map1" uses "map1_MapUnlocked" and "map1_MaxLevelMap".
 */
#include "game/data/MapData.h"

#include "game/data/ProfileIO.h"

namespace game {

using profile::Key;

bool MapData::MapUnlocked(std::string_view map) { return profile::ReadFlag(Key(map, "_MapUnlocked")); }
void MapData::UnlockMap(std::string_view map) { profile::WriteInt(Key(map, "_MapUnlocked"), 1); }
int MapData::MaxLevelMap(std::string_view map) { return profile::ReadInt(Key(map, "_MaxLevelMap"), 1); }
void MapData::SetMaxLevelMap(std::string_view map, int newLevel) {
  profile::WriteInt(Key(map, "_MaxLevelMap"), newLevel);
}
int MapData::LevelStar(std::string_view) { return 3; }

}  // namespace game
