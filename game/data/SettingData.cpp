/*
 * Reads each setting from the profile on every call and saves each change at once, keeping no copy
 * in memory. With nothing stored, volumes read 80, the four switches read on and StartGame reads
 * false.
 */
#include "game/data/SettingData.h"

#include "game/data/ProfileIO.h"

namespace game {
namespace {

// Settings whose default 1 means on: any other stored value means off.
bool ReadOnSetting(std::string_view key) { return profile::ReadInt(key, 1) == 1; }

}  // namespace

// Volumes are stored and returned as given, so callers must keep them within range.
int SettingData::VolumeMusic() { return profile::ReadInt("VolumeMusic", 80); }
void SettingData::SetVolumeMusic(int value) { profile::WriteInt("VolumeMusic", value); }
int SettingData::VolumeSound() { return profile::ReadInt("VolumeSound", 80); }
void SettingData::SetVolumeSound(int value) { profile::WriteInt("VolumeSound", value); }

// A stored 2 reads as off here, though ReadFlag would call it true.
bool SettingData::OnMusic() { return ReadOnSetting("OnMusic"); }
void SettingData::SetOnMusic(bool value) { profile::WriteFlag("OnMusic", value); }
bool SettingData::OnSound() { return ReadOnSetting("OnSound"); }
void SettingData::SetOnSound(bool value) { profile::WriteFlag("OnSound", value); }
bool SettingData::OnVibrate() { return ReadOnSetting("OnVibrate"); }
void SettingData::SetOnVibrate(bool value) { profile::WriteFlag("OnVibrate", value); }
bool SettingData::JoyLeft() { return ReadOnSetting("JoyLeft"); }
void SettingData::SetJoyLeft(bool value) { profile::WriteFlag("JoyLeft", value); }

// Uses ReadFlag, so any non-zero value counts as done.
bool SettingData::StartGame() { return profile::ReadFlag("StartGame"); }
void SettingData::SetStartGame(bool value) { profile::WriteFlag("StartGame", value); }

std::string SettingData::PlayerName() { return profile::ReadString("PlayerName", "UserGuest"); }
void SettingData::SetPlayerName(std::string_view value) { profile::WriteString("PlayerName", value); }

}  // namespace game
