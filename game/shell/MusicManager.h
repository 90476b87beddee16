#pragma once
// Battle music: one background piece on `ads` and jingles over it on `adsOneShot`. Obeys
// "OnMusic" and "VolumeMusic" (÷ 100) and re-reads them on ChangeSetting.
//   game::MusicManager::Instance()->Play("map1");
#include <string>

#include "game/shell/AudioData.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Singleton.h"

namespace rf {
class AudioSource;
}

namespace game {

class MusicManager : public Singleton<MusicManager> {
 public:
  static constexpr const char* kTypeName = "game::MusicManager";
  static constexpr const char* kTablePath = "AudioData/MusicData";

  AudioData audioData;
  rf::AudioSource* ads = nullptr;
  rf::AudioSource* adsOneShot = nullptr;
  bool bOn = true;
  float fValueVolume = 1.0f;  // "VolumeMusic" ÷ 100
  bool bPlayingBG = false;
  std::string sNameBG;

  // Replaces the background piece; a missing name logs and leaves the current one playing.
  void Play(const std::string& name);
  // A jingle over the background.
  void PlayOneShot(const std::string& name);
  void PlayStartFight();  // "ThoiKen1" … "ThoiKen3"
  void Stop();
  void Pause();

  void ChangeSetting(const EventParam& param);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  EventCallback onChangeSetting_;
};

}  // namespace game
