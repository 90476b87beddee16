#pragma once
// How every profile accessor touches the store: each write is saved at once, flags are stored
// as 0/1 and read as true when non-zero, keys are built by plain concatenation.
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace game::profile {

// "StarLevel_" + level + "_" + map + "_" + mode ...: the parts joined with no separator.
template <class... Parts>
std::string Key(const Parts&... parts) {
  std::string key;
  (key.append(std::string_view(parts)), ...);
  return key;
}

inline int ReadInt(std::string_view key, int defaultValue = 0) {
  return rf::Prefs::GetInt(key, defaultValue);
}
inline float ReadFloat(std::string_view key, float defaultValue = 0) {
  return rf::Prefs::GetFloat(key, defaultValue);
}
inline std::string ReadString(std::string_view key, std::string_view defaultValue) {
  return rf::Prefs::GetString(key, defaultValue);
}
inline bool ReadFlag(std::string_view key) { return rf::Prefs::GetInt(key, 0) != 0; }
// A count that is never below 0 (experience, stamina, a balance): a negative stored value reads
// as 0, with one line naming the profile and the key.
int ReadCount(std::string_view key, int defaultValue = 0);
// `count` + `amount` summed wide and held inside 0 … INT_MAX.
int AddToCount(int count, long long amount);

inline void WriteInt(std::string_view key, int value) {
  rf::Prefs::SetInt(key, value);
  rf::Prefs::Save();
}
inline void WriteFloat(std::string_view key, float value) {
  rf::Prefs::SetFloat(key, value);
  rf::Prefs::Save();
}
inline void WriteString(std::string_view key, std::string_view value) {
  rf::Prefs::SetString(key, value);
  rf::Prefs::Save();
}
inline void WriteFlag(std::string_view key, bool value) { WriteInt(key, value ? 1 : 0); }

// A first-read latch: false when the key is set; otherwise sets it and answers true.
inline bool FirstRead(std::string_view key) {
  if (ReadFlag(key)) return false;
  WriteInt(key, 1);
  return true;
}

}  // namespace game::profile
