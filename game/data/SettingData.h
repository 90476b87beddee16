#pragma once
// The player's settings and name.
#include <string>
#include <string_view>

namespace game {

class SettingData {
 public:
  // Volumes 0 … 100.
  static int VolumeMusic();
  static void SetVolumeMusic(int value);
  static int VolumeSound();
  static void SetVolumeSound(int value);
  // These four are on by default and read as on only when the stored value is exactly 1.
  static bool OnMusic();
  static void SetOnMusic(bool value);
  static bool OnSound();
  static void SetOnSound(bool value);
  static bool OnVibrate();
  static void SetOnVibrate(bool value);
  // The movement joystick sits on the left (false: on the right).
  static bool JoyLeft();
  static void SetJoyLeft(bool value);
  // The name was registered once (first-start screens done).
  static bool StartGame();
  static void SetStartGame(bool value);
  // The player's display name; "UserGuest" until one is registered.
  static std::string PlayerName();
  static void SetPlayerName(std::string_view value);
};

}  // namespace game
