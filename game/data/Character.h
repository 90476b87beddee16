#pragma once
// The hero definition: one per hero id "C1" ... "C17", built from the asset
// "CharacterConfig/<id>" and the two text tables "CharacterConfig/<id>" (stats by upgrade level)
// and "CharacterConfig/UnlockConfig" (how each hero is unlocked). Load through
// CharacterLibrary, which builds each hero once.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Enums.h"

namespace rf {
class AssetNode;
}

namespace game {

// One stat of a fighter: the upgrade level it was taken from and its value.
struct Stat {
  int currentLevel = 0;
  float Value = 0.0f;
};

// A fighter's four current stats.
struct CharacterStat {
  Stat ATK;
  Stat DEF;
  Stat HP;
  Stat SPD;

  // The stat of `UT` (`SPEED` gives `SPD`); an empty Stat for any other value.
  Stat GetValue(UPGRADE_TYPE UT) const;
};

// One row of a stat table: the upgrade level written in the row and the four values.
struct CharacterFormat {
  int ID = 0;
  float ATK = 0.0f;
  float DEF = 0.0f;
  float HP = 0.0f;
  float Speed = 0.0f;

  // The column of `UT`; 0 for any other value.
  float GetValue(UPGRADE_TYPE UT) const;
};

class Character {
 public:
  // The asset's name: the hero id ("C5").
  std::string name;

  WeaponID weaponID = WeaponID::None;  // start weapon; None: bare-handed
  bool bMale = false;
  CharacterID characterID = CharacterID::None;
  std::vector<CharacterFormat> formats;  // index = upgrade level
  TYPE_UNLOCK TypeUnlock = TYPE_UNLOCK::None;
  float ValueToUnlock = 0.0f;  // gold or gem price, or number of videos
  std::string textLock;        // card text while the hero is not available
  bool bLockHero = false;      // must be made available by a reward before it can be bought
  std::string subPow;          // name of the special skill
  float star = 1.5f;           // card rating in whole and half stars
  TYPE_CHAR type_Char = TYPE_CHAR::None;

  // The four stats at the player's current upgrade levels.
  CharacterStat CurrentFormat() const;
  // The stat of `UT` at the player's current upgrade level of it.
  Stat Get(UPGRADE_TYPE UT) const;
  // The stat of `UT` at `level` (to preview an upgrade). A level outside the table is logged
  // and read from the nearest row; `currentLevel` then names that row.
  Stat Get(UPGRADE_TYPE UT, int level) const;

  // Fills the authored fields from a hero asset; absent keys keep their values.
  void ReadAsset(const rf::AssetNode& root);

  // Rebuilds the definition from its texts: `characterID` from `name`, `formats` from the
  // stat table, the unlock kind from the unlock table. A stat row that does not parse is
  // logged with its file and line and ends the validation (the rows before it are kept, the
  // unlock table is not applied). The file names are only used in log lines. Returns false
  // when the validation stopped early.
  bool Validate(std::string_view levelText, std::string_view levelFile, std::string_view unlockText,
                std::string_view unlockFile);

  // Applies the unlock line of this hero (the fields of one line split at tabs).
  void ApplyUnlockLine(const std::vector<std::string_view>& fields, std::string_view unlockFile,
                       int lineNumber);

 private:
  bool ParseFormats(std::string_view levelText, std::string_view levelFile);
  void ApplyUnlockTable(std::string_view unlockText, std::string_view unlockFile);
};

}  // namespace game
