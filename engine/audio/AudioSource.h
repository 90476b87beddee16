#pragma once
// Plays clips on its object: one main voice (Play restarts it) and any number of one-shots
// over it. Volume is clamped to 0 … 1; pitch speeds the clip up (and raises it) and takes
// effect at the next play. Disabling or destroying the source stops everything it plays.
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace rf {

class AudioClip;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  float Volume() const { return volume_; }
  // Clamped to 0 … 1; also changes the voices playing now.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);

  // Starts `clip` from the beginning (stopping the main voice first). No clip: nothing.
  void Play();
  // Stops the main voice and every one-shot.
  void Stop();
  // Pauses / resumes the main voice and the one-shots.
  void Pause();
  void UnPause();
  // The main voice or a one-shot is playing (not paused, not ended).
  bool IsPlaying() const;
  // The main voice is paused (UnPause would resume it).
  bool IsPaused() const;
  // Plays `oneShotClip` once over whatever plays, at Volume() × volumeScale and this pitch.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1.0f);

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DropEndedOneShots() const;

  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  AudioSystem::VoiceId main_ = 0;
  struct OneShot {
    AudioSystem::VoiceId voice;
    float scale;
  };
  mutable std::vector<OneShot> oneShots_;
};

}  // namespace rf
