/*
 * Plays looping or single menu pieces from a table on one source and follows the music settings.
 * Awake reads the settings once and then listens for changes; Play, Stop and Pause keep bPlayingBG
 * in step with the source.
 */
#include "game/shell/MusicMenuManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/data/SettingData.h"

namespace game {

void MusicMenuManager::Awake() {
  audioData = AudioData::Load(kTablePath);
  ads = Owner()->AddComponent<rf::AudioSource>();
  // Needs the source created above, since it may pause or resume it at once.
  ChangeSetting({});
  onChangeSetting_ = MakeEventCallback([this](const EventParam& p) { ChangeSetting(p); });
  if (EventDispatcher* bus = EventDispatcher::Instance()) bus->RegisterListener(EventID::ChangeSetting, onChangeSetting_);
}

void MusicMenuManager::OnDestroy() {
  // The callback captures this, so it must be off the dispatcher before the object goes. The check
  // avoids asking for a dispatcher when none exists.
  if (onChangeSetting_ && EventDispatcher::HasInstance()) {
    EventDispatcher::Instance()->RemoveListener(EventID::ChangeSetting, onChangeSetting_);
  }
  onChangeSetting_.reset();
}

void MusicMenuManager::ChangeSetting(const EventParam&) {
  bOn = SettingData::OnMusic();
  fValueVolume = static_cast<float>(SettingData::VolumeMusic()) / 100.0f;
  // A volume of zero counts as off, even with the music switch on.
  if (fValueVolume == 0.0f) {
    bOn = false;
    Pause();
    return;
  }
  if (!bPlayingBG) {
    ads->UnPause();
    bPlayingBG = true;
  }
  if (const Sound* bg = audioData.Find(sNameBG)) ads->SetVolume(fValueVolume * bg->fVolume);
  if (!bOn) Pause();
}

void MusicMenuManager::Play(const std::string& name) {
  // While music is off the request is dropped, and sNameBG keeps the earlier name.
  if (!bOn) return;
  const Sound* sound = audioData.Find(name);
  if (!sound) {
    rf::Log::Error("MusicMenuManager " + name + "not found");
    return;
  }
  sNameBG = name;
  ads->clip = sound->clip;
  ads->SetVolume(fValueVolume * sound->fVolume);
  ads->SetPitch(sound->fPitch);
  ads->loop = sound->loop;
  ads->Play();
  bPlayingBG = true;
}

void MusicMenuManager::Stop() {
  ads->Stop();
  bPlayingBG = false;
}

void MusicMenuManager::Pause() {
  ads->Pause();
  bPlayingBG = false;
}

}  // namespace game
