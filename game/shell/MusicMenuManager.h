#pragma once
// The menu music on one source `ads`. Obeys "OnMusic" and "VolumeMusic" (÷ 100).
//   game::MusicMenuManager::Instance()->Play("Menu1");
#include <string>

#include "game/shell/AudioData.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Singleton.h"

namespace rf {
class AudioSource;
}

namespace game {

class MusicMenuManager : public Singleton<MusicMenuManager> {
 public:
  static constexpr const char* kTypeName = "game::MusicMenuManager";
  static constexpr const char* kTablePath = "AudioData/MusicMenuData";

  AudioData audioData;
  rf::AudioSource* ads = nullptr;
  bool bOn = true;
  float fValueVolume = 1.0f;  // "VolumeMusic" ÷ 100
  bool bPlayingBG = false;
  std::string sNameBG;

  void Play(const std::string& name);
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
