#pragma once
// The two authoring texts of the campaign levels, split at LF and TAB with every field trimmed.
//
// Level-configuration text, one line per level:
//   key ("map-level", e.g. 1-12) <TAB> numberEnemy <TAB> queue
// The queue is a ','-separated list of entries "C3" or "C3-W5": a hero id (trimmed), optionally
// '-' and a weapon name W1 ... W17 right after it. A missing or unknown weapon name means bare
// hands (None).
//
// Enemy-stats text, one line per enemy:
//   level <TAB> enemy id (not read) <TAB> then ATK, DEF, HP, Speed for Normal, Hard, SrazyHard
//   and Nightmare (four groups of four columns).
// Speeds may be written with a decimal comma ("1,05").
//
// Faults are logged with the file and the line number; the file names only appear in logs.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Character.h"
#include "game/data/ContentRecords.h"
#include "game/data/Enums.h"

namespace game {

class LevelTexts {
 public:
  // The weapon of a queue entry's weapon part (the text after '-'): W1 ... W17 exactly, with
  // no blank in front; trailing blanks are allowed. Anything else is None.
  static WeaponID ParseWeaponName(std::string_view text);

  // Appends the entries of a queue field to `config.listEnemy` / `config.list_weaponID`.
  // Returns false and says why in `problem` (the entry is left out) for an empty entry, a hero
  // id that is not C1 ... C17, or a hero already in the queue; the other entries are still read.
  static bool ParseQueue(std::string_view field, LevelConfig& config, std::string* problem);

  // A speed: with a ',' the first two ','-separated parts are joined with '.'; without one the
  // text is read as it is ("1,05" -> 1.05, "1.05" -> 1.05, "1" -> 1).
  static std::optional<float> ParseSpeed(std::string_view text);

  // The column group of `mode` in the stats text: Hard 1, SrazyHard 2, Nightmare 3, others 0.
  static size_t ModeColumnGroup(MODE mode);

  // The level configuration of the first line whose field 0 equals `key` (`state` = key).
  // nullopt, logged, when no line has the key or that line is broken.
  static std::optional<LevelConfig> FindLevelConfig(std::string_view text, std::string_view fileName,
                                                    std::string_view key);

  // Appends to `out`, in text order, the stats in `mode`'s columns of every line whose field 0
  // equals `level`, until `out` holds `count` entries. A matching line that does not parse is
  // logged and skipped. Returns false (logged) when a line was skipped or fewer than `count`
  // entries were found.
  static bool ReadEnemyStats(std::string_view text, std::string_view fileName, int level, MODE mode,
                             size_t count, std::vector<CharacterFormat>& out);
};

}  // namespace game
