#pragma once
// What the battle music and the menu music share: a sound table, one background source `ads`,
// the "OnMusic" / "VolumeMusic" (÷ 100) settings re-read on ChangeSetting, and Play / Stop /
// Pause. T is the player (MusicManager, MusicMenuManager); it names its table (kTablePath) and
// the first word of its log lines (kLogName).
#include <string>

#include "game/shell/AudioData.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Singleton.h"

namespace rf {
class AudioSource;
}

namespace game {

template <class T>
class MusicPlayer : public Singleton<T> {
 public:
  AudioData audioData;
  rf::AudioSource* ads = nullptr;
  bool bOn = true;
  float fValueVolume = 1.0f;  // "VolumeMusic" ÷ 100
  bool bPlayingBG = false;
  std::string sNameBG;

  // Replaces the background piece; a missing name logs and leaves the current one playing.
  void Play(const std::string& name);
  void Stop();
  void Pause();

  void ChangeSetting(const EventParam& param);

 protected:
  void Awake() override;
  // Its own destruction step (removes the bus listener), so a later Instance() makes a new one.
  void OnDestroy() override;
  // The entry named `name`, or nullptr after logging "<kLogName> <name>not found".
  const Sound* FindOrLog(const std::string& name) const;

 private:
  rf::Connection onChangeSetting_;
};

}  // namespace game
