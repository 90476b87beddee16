/*
 * Holds the playback shared by the music managers, with the table path and log name supplied by
 * the derived type T. Awake loads the table, creates the source and applies the settings before it
 * listens for changes. ChangeSetting later adjusts the piece that Play last remembered in sNameBG.
 */
#include "game/shell/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/data/SettingData.h"
#include "game/shell/MusicManager.h"
#include "game/shell/MusicMenuManager.h"

namespace game {

template <class T>
void MusicPlayer<T>::Awake() {
  audioData = AudioData::Load(T::kTablePath);
  ads = this->Owner()->template AddComponent<rf::AudioSource>();
  ChangeSetting({});
  onChangeSetting_ =
      EventDispatcher::Listen(EventID::ChangeSetting, [this](const EventParam& p) { ChangeSetting(p); });
}

template <class T>
void MusicPlayer<T>::OnDestroy() {
  // Its own destruction step, so that a later Instance() makes a fresh player: the base
  // would mark the process as quitting. The setting listener goes with the member.
}

// Turns a VolumeMusic of 50 into 0.5 and treats zero as off. Otherwise it resumes a paused source,
// rescales the current piece, and pauses again if the switch is off.
template <class T>
void MusicPlayer<T>::ChangeSetting(const EventParam&) {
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

// Returns null for an unknown name after logging it, so callers must check the result.
template <class T>
const Sound* MusicPlayer<T>::FindOrLog(const std::string& name) const {
  const Sound* sound = audioData.Find(name);
  if (!sound) rf::Log::Error(std::string(T::kLogName) + " " + name + "not found");
  return sound;
}

template <class T>
void MusicPlayer<T>::Play(const std::string& name) {
  if (!bOn) return;
  const Sound* sound = FindOrLog(name);
  if (!sound) return;
  // Remembered so that a later volume change can find this piece's own volume.
  sNameBG = name;
  ads->clip = sound->clip;
  ads->SetVolume(fValueVolume * sound->fVolume);
  ads->SetPitch(sound->fPitch);
  ads->loop = sound->loop;
  ads->Play();
  bPlayingBG = true;
}

template <class T>
void MusicPlayer<T>::Stop() {
  ads->Stop();
  bPlayingBG = false;
}

template <class T>
void MusicPlayer<T>::Pause() {
  ads->Pause();
  bPlayingBG = false;
}

// The bodies live in this source file, so each player type must be instantiated here, or its
// methods will be missing at link time.
template class MusicPlayer<MusicManager>;
template class MusicPlayer<MusicMenuManager>;

}  // namespace game
