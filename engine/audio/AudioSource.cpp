/*
 * Turns a component's play, pause and volume calls into calls on AudioSystem voices, which it
 * holds only by id. The main voice has one id, with 0 for none, and each one-shot has an id plus
 * its own scale. AudioSystem does not reuse ids and ignores unknown ones, so the id of an ended
 * voice can be kept without affecting another sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace rf {
namespace {

std::string_view OwnerName(const Component& c) {
  return c.Owner() ? std::string_view(c.Owner()->Name()) : "";
}

}  // namespace

void AudioSource::SetVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  AudioSystem::SetVoiceVolume(main_, volume_);
  // The stored scale keeps the one-shot's proportion: volume 0.5 with scale 0.8 gives 0.4.
  for (const OneShot& shot : oneShots_) AudioSystem::SetVoiceVolume(shot.voice, volume_ * shot.scale);
}

void AudioSource::SetPitch(float pitch) { pitch_ = AudioSystem::ClampPitch(pitch); }

void AudioSource::Play() {
  // Stopped before the clip check, so Play without a clip still ends the previous sound.
  AudioSystem::StopVoice(main_);
  main_ = 0;
  if (!clip) return;
  main_ = AudioSystem::StartVoice(clip, volume_, pitch_, loop, false, OwnerName(*this));
}

void AudioSource::Stop() {
  AudioSystem::StopVoice(main_);
  main_ = 0;
  for (const OneShot& shot : oneShots_) AudioSystem::StopVoice(shot.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  AudioSystem::PauseVoice(main_);
  for (const OneShot& shot : oneShots_) AudioSystem::PauseVoice(shot.voice);
}

void AudioSource::UnPause() {
  AudioSystem::ResumeVoice(main_);
  for (const OneShot& shot : oneShots_) AudioSystem::ResumeVoice(shot.voice);
}

bool AudioSource::IsPlaying() const {
  if (AudioSystem::VoicePlaying(main_)) return true;
  DropEndedOneShots();
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [](const OneShot& shot) { return AudioSystem::VoicePlaying(shot.voice); });
}

bool AudioSource::IsPaused() const { return AudioSystem::VoicePaused(main_); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
  if (!oneShotClip) return;
  DropEndedOneShots();
  // Not capped at 1, since StartVoice clamps the product: volume 0.25 with scale 2 plays at 0.5.
  float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
  AudioSystem::VoiceId voice =
      AudioSystem::StartVoice(oneShotClip, volume_ * scale, pitch_, false, true, OwnerName(*this));
  if (voice) oneShots_.push_back({voice, scale});
}

// Paused one-shots stay listed, or UnPause could not reach them. Const because IsPlaying calls it.
void AudioSource::DropEndedOneShots() const {
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [](const OneShot& shot) {
                                   return !AudioSystem::VoicePlaying(shot.voice) &&
                                          !AudioSystem::VoicePaused(shot.voice);
                                 }),
                  oneShots_.end());
}

// The names its plays will log are kept as it starts, not at its first play.
void AudioSource::Start() {
  // A clip assigned after this has its name kept at its first play.
  if (clip) AudioSystem::KeepName(clip->Name());
  AudioSystem::KeepName(OwnerName(*this));
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace rf
