#pragma once
// Stored state of the heroes: unlocks, stat upgrade levels and the hero chosen for battle; plus
// the run-time hero fields shared by the battle and the selection screens.
#include <string>
#include <string_view>

#include "engine/core/ProcessReset.h"
#include "game/data/Enums.h"

namespace game {

class CharacterData {
 public:
  // The hero in play is female (set from the hero definition when a fighter is configured).
  static inline bool bSexy = false;
  // Id of a hero lent for a trial battle; "" when none.
  static inline std::string TryCharacterID;
  // Hero number focused in the selection screens.
  static inline int IFocusCharId = 0;

  // `ID` is a hero id "C1" … "C17".
  static bool GetCharacterUnlock(std::string_view ID);
  // Unlocks the hero: analytics "UnlockCharacter_" + ID, stores the flag, counts the unlock.
  static void SetCharacterUnlock(std::string_view ID);
  // The hero may be unlocked (granted by a level reward).
  static bool GetCharacterAvailaibleUnlock(std::string_view ID);
  static void SetCharacterAvailaibleUnlock(std::string_view ID, bool b);
  // Id of the hero chosen for battle; "None" until one is chosen.
  static std::string CurrentCharacterID();
  static void SetCurrentCharacterID(std::string_view value);
  // Upgrade level of one stat of one hero: an index into the hero's level table.
  static int CharacterLevel(CharacterID ID, UPGRADE_TYPE UT);
  static void UpgradeCharacterLevel(CharacterID ID, UPGRADE_TYPE UT, int newLevel);
  // Zero-based hero index to its id: the member name of CharacterID value ID + 1 (0 gives
  // "C1"); "" when there is no such member.
  static std::string IcharIDToString(int ID);
  // Text of the resource "CharacterConfig/" + id; "" when missing.
  static std::string LevelData(CharacterID ID);
  // Text of the resource "CharacterConfig/UnlockConfig"; "" when missing.
  static std::string UnlockConfig();
};

inline const rf::ProcessReset resetCharacterData{[] {
  CharacterData::bSexy = false;
  CharacterData::TryCharacterID.clear();
  CharacterData::IFocusCharId = 0;
}};

}  // namespace game
