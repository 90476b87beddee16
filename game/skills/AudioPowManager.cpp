/*
 * Plays the finishing skills' sounds from one hero's table. Awake installs the sound generators
 * and creates the source, LoadData fills the table, and Play looks a sound up through Choose. The
 * settings are read at startup and again on each ChangeSetting event, so Play works from cached
 * values.
 */
#include "game/skills/AudioPowManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/data/SettingData.h"
#include "game/shell/EventDispatcher.h"
#include "game/skills/PowSounds.h"

namespace game {

AudioPowManager* AudioPowManager::Ensure(rf::Object* anyInScene) {
  if (instance) return instance.Get();
  rf::Scene* scene = anyInScene ? anyInScene->GetScene() : nullptr;
  if (!scene) return nullptr;
  return scene->CreateObject(kObjectName)->AddComponent<AudioPowManager>();
}

void AudioPowManager::Awake() {
  // The first component to wake becomes the shared instance; a later one leaves it in place.
  if (!instance) instance.Reset(this);
  PowSounds::Install();
  ads = Owner()->AddComponent<rf::AudioSource>();
  ads->loop = false;
  ReadSettings();
  onSetting_ = EventDispatcher::Listen(EventID::ChangeSetting, [this](const EventParam&) { ReadSettings(); });
}

void AudioPowManager::ReadSettings() {
  bOn = SettingData::OnSound();
  fValueVolume = static_cast<float>(SettingData::VolumeSound());
  // Zero volume counts as off, so Play returns before any lookup or error log.
  if (fValueVolume == 0.0f) bOn = false;
}

void AudioPowManager::LoadData(const std::string& charID) {
  std::string table = path + "Pow" + charID;
  if (!rf::Resources::Exists(table, "json")) {
    rf::Log::Error("AudioPowManager Pow" + charID + " not found");
    // Emptying the table keeps the previous hero's sounds from playing under this one.
    audioData = {};
    return;
  }
  audioData = AudioData::Load(table);
}

const Sound* AudioPowManager::Choose(const std::string& name) const {
  if (audioData.Sounds.size() == 1) return &audioData.Sounds.front();
  return audioData.Find(name);
}

void AudioPowManager::Play(const std::string& name) {
  if (!bOn) return;
  const Sound* sound = Choose(name);
  if (!sound) {
    rf::Log::Error("AudioPowManager " + name + " not found");
    return;
  }
  if (!ads || !sound->clip) return;
  // The two volumes multiply: a setting of 0.5 and a sound at 0.8 play at 0.4.
  ads->SetVolume(fValueVolume * sound->fVolume);
  ads->SetPitch(sound->fPitch);
  ads->PlayOneShot(sound->clip);
}

}  // namespace game
