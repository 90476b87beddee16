/*
 * Plays battle sounds by name through one audio source per table entry. Instance creates the
 * object, Awake loads the table and gives each entry its source, and Play finds the entry and
 * starts it. ChangeSetting caches the mute state and volume that Play uses; the random helpers
 * only build a name for Play.
 */
#include "game/shell/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/data/SettingData.h"
#include "game/shell/TaskUtil.h"

namespace game {

AudioManager* AudioManager::Instance() {
  if (!instance) {
    rf::Object* object = rf::SceneManager::Persistent().CreateObject(kObjectName);
    object->AddComponent<AudioManager>();
  }
  return instance.Get();
}

void AudioManager::Awake() {
  // A second copy destroys its own object and returns before loading the table; OnDestroy then
  // leaves the registered instance alone.
  if (instance && instance.Get() != this) {
    rf::Object::Destroy(Owner());
    return;
  }
  instance.Reset(this);
  rf::SceneManager::DontDestroyOnLoad(Owner());
  audioData = AudioData::Load(kTablePath);
  // One source per entry, so sounds of different names overlap and a name restarts itself.
  for (Sound& sound : audioData.Sounds) {
    auto* source = Owner()->AddComponent<rf::AudioSource>();
    source->clip = sound.clip;
    source->SetPitch(sound.fPitch);
    source->loop = sound.loop;
    sound.audioSource = source;
  }
  // Reads the settings once now, since the listener only runs on later posts.
  ChangeSetting({});
  onChangeSetting_ =
      EventDispatcher::Listen(EventID::ChangeSetting, [this](const EventParam& p) { ChangeSetting(p); });
}

void AudioManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void AudioManager::ChangeSetting(const EventParam&) {
  bOn = SettingData::OnSound();
  fValueVolume = static_cast<float>(SettingData::VolumeSound());
  if (fValueVolume == 0.0f) bOn = false;
}

void AudioManager::Play(const std::string& name) {
  if (!bOn) return;
  Sound* sound = audioData.Find(name);
  if (!sound || !sound->audioSource) return;
  if (name == "Punch1") {
    if (bBlockPunch) return;
    bBlockPunch = true;
    TaskUtil::Schedule(
        this, [this] { bBlockPunch = false; }, kPunchBlockSeconds);
  }
  // Volume is set at each start, so a settings change reaches a sound at its next Play: a stored
  // 80 with fVolume 0.5 gives 40.
  sound->audioSource->SetVolume(fValueVolume * sound->fVolume);
  sound->audioSource->Play();
}

// The upper bound is exclusive, so RangeInt(1, 4) gives 1 to 3.
void AudioManager::PlayKick() { Play("Kick" + std::to_string(rf::Random::RangeInt(1, 4))); }

void AudioManager::PlayPickWP() { Play("TakeWP" + std::to_string(rf::Random::RangeInt(1, 4))); }

void AudioManager::PlayWPCollision() { Play("WP_Collision" + std::to_string(rf::Random::RangeInt(1, 7))); }

void AudioManager::PlayHurt(bool bSex) {
  if (!bOn) return;
  std::string name = std::string(bSex ? "FM_" : "M_") + "Hurt" + std::to_string(rf::Random::RangeInt(1, 5));
  // Play drops a missing name silently, so the name is looked up here first to log it.
  if (!audioData.Find(name)) {
    rf::Log::Error("Hurt " + name + " not found");
    return;
  }
  Play(name);
}

}  // namespace game
