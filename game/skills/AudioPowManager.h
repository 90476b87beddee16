#pragma once
// The finishing skills' sound player: the hero's own table "AudioData/Pow/Pow<hero>", one
// source of its own that plays each sound once over whatever plays, with the sound settings.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/shell/AudioData.h"

namespace rf {
class AudioSource;
class Object;
}  // namespace rf

namespace game {

class AudioPowManager : public rf::Component {
 public:
  static constexpr const char* kObjectName = "AudioPowManager";

  static AudioPowManager* Instance() { return instance.Get(); }
  // The scene's player, created beside `anyInScene` when there is none.
  static AudioPowManager* Ensure(rf::Object* anyInScene);

  AudioData audioData;
  rf::AudioSource* ads = nullptr;
  std::string path = "AudioData/Pow/";
  bool bOn = true;
  float fValueVolume = 1;

  // Loads "AudioData/Pow/Pow" + charID; logs when there is none.
  void LoadData(const std::string& charID);
  // A one-sound table plays its sound whatever the name; otherwise the sound of that name.
  void Play(const std::string& name);
  // The sound Play would choose, or null.
  const Sound* Choose(const std::string& name) const;

 protected:
  void Awake() override;

 private:
  void ReadSettings();
  rf::Connection onSetting_;
  static inline rf::Ref<AudioPowManager> instance;
};

}  // namespace game
