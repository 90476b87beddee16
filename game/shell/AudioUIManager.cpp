#include "game/shell/AudioUIManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/data/SettingData.h"

namespace game {

void AudioUIManager::Awake() {
  audioData = AudioData::Load(kTablePath);
  audioSource = Owner()->AddComponent<rf::AudioSource>();
  audioSource->loop = false;
  ChangeSetting({});
  onChangeSetting_ =
      EventDispatcher::Listen(EventID::ChangeSetting, [this](const EventParam& p) { ChangeSetting(p); });
}

void AudioUIManager::OnDestroy() {
  // Its own destruction step, so that a later Instance() makes a fresh player: the base
  // would mark the process as quitting. The setting listener goes with the member.
}

void AudioUIManager::ChangeSetting(const EventParam&) {
  bOn = SettingData::OnSound();
  fValueVolume = static_cast<float>(SettingData::VolumeSound());
  if (fValueVolume == 0.0f) bOn = false;
}

void AudioUIManager::Play(const std::string& name) {
  if (!bOn) return;
  const Sound* sound = audioData.Find(name);
  if (!sound) {
    rf::Log::Error("AudioUIManager " + name + " not found");
    return;
  }
  audioSource->clip = sound->clip;
  audioSource->SetVolume(fValueVolume * sound->fVolume);
  audioSource->SetPitch(sound->fPitch);
  audioSource->PlayOneShot(sound->clip);
}

}  // namespace game
