#pragma once
// The level record of the campaign: one per map, mode and level, the asset
// "EnemyInMap/<map>/<MODE>/Spawner<level>" (e.g. "EnemyInMap/map2/Hard/Spawner7"). It holds the
// enemy queue of the level and one stats entry per enemy for the record's mode.
//
// The records are built from two authoring texts per map (see LevelTexts.h):
// "EnemyInMap/map<n>/LevelConfig" (the queues, shared by the four modes) and
// "EnemyInMap/map<n>/EnemyInfo" (the stats, one column group per mode). tools/build_spawners
// writes the assets from the texts; the battle only loads the assets.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Character.h"
#include "game/data/ContentRecords.h"
#include "game/data/Enums.h"
#include "game/data/LEVEL.h"

namespace game {

enum class LEVELID { None = 0, L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12, L13, L14, L15 };

// "L7" for L7, "None" for None, "" for a value without member.
std::string_view LevelIdName(LEVELID id);
// The member named `name` ("L7", "None"), if any.
std::optional<LEVELID> ParseLevelId(std::string_view name);

class Spawner {
 public:
  static constexpr int kMaps = 5;
  static constexpr int kLevels = 15;
  static constexpr MODE kModes[] = {MODE::Normal, MODE::Hard, MODE::SrazyHard, MODE::Nightmare};

  // The record's name: "Spawner" + the level number; the build step reads the level from it.
  std::string name;
  std::string pathText;      // level-configuration text (authoring only)
  std::string pathTextInfo;  // enemy-stats text (authoring only)
  LEVELID levelID = LEVELID::None;
  MODE mode{};  // 0: not set
  int _idMap = 0;
  LevelConfig levelConfig;
  std::vector<CharacterFormat> enemisFormat;  // one per queue entry, in queue order

  // "EnemyInMap/map2/Hard/Spawner7" for ("map2", Hard, 7).
  static std::string AssetPath(std::string_view idMap, MODE mode, int level);
  // "EnemyInMap/map2/LevelConfig" and "EnemyInMap/map2/EnemyInfo".
  static std::string LevelConfigPath(int map);
  static std::string EnemyInfoPath(int map);

  // The shipped record of a level. A missing or broken asset is logged and gives a record
  // with an empty queue. After loading, `list_weaponID` has one entry per queue entry and
  // `numberEnemy` is never more than the queue (both logged when the asset had it otherwise).
  static Spawner Load(const LEVEL& level);
  static Spawner Load(std::string_view idMap, MODE mode, int level);
  // Reads an asset's text; `fileName` names it in log lines. False when anything was wrong.
  bool ReadAssetText(std::string_view text, std::string_view fileName);

  // A record set up for building: name, both text paths, level, mode and map.
  static Spawner Authored(int map, MODE mode, int level);

  // The build step: reads the texts at `pathText` and `pathTextInfo` and fills `levelConfig`
  // and `enemisFormat` (see Build). False when a text is missing or Build fails.
  bool LoadData();
  // Fills `levelConfig` from the configuration text (the first line whose key is `_idMap` "-"
  // level, the level being the number after the 'r' of `name`) and `enemisFormat` from the
  // stats text (lines of that level in `mode`'s columns, until there is one per queue entry).
  // Nothing is built, and false is returned, unless `levelID` and `mode` are set. Faults are
  // logged with the file and line; false when anything was wrong.
  bool Build(std::string_view configText, std::string_view configFile, std::string_view infoText,
             std::string_view infoFile);

  // The asset text, as the build tool writes it.
  std::string ToAssetText() const;
};

}  // namespace game
