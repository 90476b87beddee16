/*
 * Adds a second source to the shared player, so jingles can sound without replacing the background
 * piece.
 */
#include "game/shell/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace game {

void MusicManager::Awake() {
  // The base sets up the table, the background source and the settings that PlayOneShot relies on.
  MusicPlayer::Awake();
  adsOneShot = Owner()->AddComponent<rf::AudioSource>();
}

void MusicManager::PlayOneShot(const std::string& name) {
  if (!bOn) return;
  const Sound* sound = FindOrLog(name);
  if (!sound) return;
  // Setting and sound multiply: 0.5 and 0.8 give 0.4.
  adsOneShot->SetVolume(fValueVolume * sound->fVolume);
  adsOneShot->SetPitch(sound->fPitch);
  adsOneShot->PlayOneShot(sound->clip);
}

void MusicManager::PlayStartFight() { PlayOneShot("ThoiKen" + std::to_string(rf::Random::RangeInt(1, 4))); }

}  // namespace game
