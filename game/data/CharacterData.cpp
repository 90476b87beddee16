/*
 * Stores each hero's unlock flags, upgrade levels and the battle choice in the profile, and loads
 * the raw config texts. Nothing is cached here, so each call goes to the profile or to the
 * resources.
 */
#include "game/data/CharacterData.h"

#include "engine/content/Resources.h"
#include "engine/platform/Analytics.h"
#include "game/data/GameData.h"
#include "game/data/ProfileIO.h"

namespace game {

using profile::Key;

bool CharacterData::GetCharacterUnlock(std::string_view ID) {
  return profile::ReadFlag(Key("CharacterUnlock_", ID));
}
// Each call sends the event and raises the hero count without looking at the stored flag, so call
// it once per hero, when the unlock happens.
void CharacterData::SetCharacterUnlock(std::string_view ID) {
  rf::Analytics::Send(Key("UnlockCharacter_", ID));
  profile::WriteInt(Key("CharacterUnlock_", ID), 1);
  GameData::SetCountHeroUnlock(GameData::CountHeroUnlock() + 1);
}

bool CharacterData::GetCharacterAvailaibleUnlock(std::string_view ID) {
  return profile::ReadFlag(Key("CharacterAvailaibleUnlock", ID));
}
void CharacterData::SetCharacterAvailaibleUnlock(std::string_view ID, bool b) {
  profile::WriteFlag(Key("CharacterAvailaibleUnlock", ID), b);
}

std::string CharacterData::CurrentCharacterID() { return profile::ReadString("CurrentCharacterID", "None"); }
void CharacterData::SetCurrentCharacterID(std::string_view value) {
  profile::WriteString("CurrentCharacterID", value);
}

// The level is keyed by hero and stat together, so the four stats of a hero advance independently.
// Renaming an enum member changes the key and loses the stored level.
int CharacterData::CharacterLevel(CharacterID ID, UPGRADE_TYPE UT) {
  return profile::ReadInt(Key("CharacterLevel_", EnumName(ID), "_", EnumName(UT)), 0);
}
void CharacterData::UpgradeCharacterLevel(CharacterID ID, UPGRADE_TYPE UT, int newLevel) {
  profile::WriteInt(Key("CharacterLevel_", EnumName(ID), "_", EnumName(UT)), newLevel);
}

std::string CharacterData::IcharIDToString(int ID) {
  // EnumName gives "" for a value without a member; the guard only keeps ID + 1 from overflowing.
  if (ID < -1 || ID >= EnumValue(CharacterID::C17)) return "";
  return std::string(EnumName(static_cast<CharacterID>(ID + 1)));
}

std::string CharacterData::LevelData(CharacterID ID) {
  return rf::Resources::LoadText(Key("CharacterConfig/", EnumName(ID))).value_or("");
}
std::string CharacterData::UnlockConfig() {
  return rf::Resources::LoadText("CharacterConfig/UnlockConfig").value_or("");
}

}  // namespace game
