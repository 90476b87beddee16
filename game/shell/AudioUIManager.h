#pragma once
// Interface sounds on one shared source, each played once over whatever plays.
//   game::AudioUIManager::Instance()->Play("UI_Popup_Open");
#include <string>

#include "game/shell/AudioData.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Singleton.h"

namespace rf {
class AudioSource;
}

namespace game {

class AudioUIManager : public Singleton<AudioUIManager> {
 public:
  static constexpr const char* kTypeName = "game::AudioUIManager";
  static constexpr const char* kTablePath = "AudioData/AudioUIData";

  AudioData audioData;
  rf::AudioSource* audioSource = nullptr;
  bool bOn = true;
  float fValueVolume = 100.0f;  // "VolumeSound" as stored, 0 … 100

  // Plays the entry once; a missing name logs "AudioUIManager <name> not found".
  void Play(const std::string& name);

  void ChangeSetting(const EventParam& param);

 protected:
  void Awake() override;
  // Its own destruction step: removes the settings listener; a later Instance() makes a new one.
  void OnDestroy() override;

 private:
  rf::Connection onChangeSetting_;
};

}  // namespace game
