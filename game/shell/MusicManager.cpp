#include "game/shell/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/data/SettingData.h"

namespace game {

void MusicManager::Awake() {
  audioData = AudioData::Load(kTablePath);
  ads = Owner()->AddComponent<rf::AudioSource>();
  adsOneShot = Owner()->AddComponent<rf::AudioSource>();
  ChangeSetting({});
  onChangeSetting_ = MakeEventCallback([this](const EventParam& p) { ChangeSetting(p); });
  if (EventDispatcher* bus = EventDispatcher::Instance()) bus->RegisterListener(EventID::ChangeSetting, onChangeSetting_);
}

void MusicManager::OnDestroy() {
  if (onChangeSetting_ && EventDispatcher::HasInstance()) {
    EventDispatcher::Instance()->RemoveListener(EventID::ChangeSetting, onChangeSetting_);
  }
  onChangeSetting_.reset();
}

void MusicManager::ChangeSetting(const EventParam&) {
  bOn = SettingData::OnMusic();
  fValueVolume = static_cast<float>(SettingData::VolumeMusic()) / 100.0f;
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

void MusicManager::Play(const std::string& name) {
  if (!bOn) return;
  const Sound* sound = audioData.Find(name);
  if (!sound) {
    rf::Log::Error("MusicManager " + name + "not found");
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

void MusicManager::PlayOneShot(const std::string& name) {
  if (!bOn) return;
  const Sound* sound = audioData.Find(name);
  if (!sound) {
    rf::Log::Error("MusicManager " + name + "not found");
    return;
  }
  adsOneShot->SetVolume(fValueVolume * sound->fVolume);
  adsOneShot->SetPitch(sound->fPitch);
  adsOneShot->PlayOneShot(sound->clip);
}

void MusicManager::PlayStartFight() { PlayOneShot("ThoiKen" + std::to_string(rf::Random::RangeInt(1, 4))); }

void MusicManager::Stop() {
  ads->Stop();
  bPlayingBG = false;
}

void MusicManager::Pause() {
  ads->Pause();
  bPlayingBG = false;
}

}  // namespace game
