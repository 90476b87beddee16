#pragma once
// The audio device and the voices playing on it. The device (SDL_mixer) is opened once, on the
// first play; when no device can be opened the system runs silent and still keeps track of
// every voice, so playing state never depends on the machine. Whether a voice is still playing
// is worked out from real time (rf::Time::RealTime) and the clip's length at its pitch, so it is
// the same with and without a device.
//
// Tests and tools look at what played through the play log and PlayingClips().
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class AudioClip;

// One start of a voice. The names are kept once for the whole process (a blow's sounds add no
// strings to the log), so they stay readable after the clip or object is gone.
struct PlayRecord {
  std::string_view clip;    // the clip's name (its resource path)
  std::string_view source;  // the name of the object that played it
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  double realTime = 0;  // rf::Time::RealTime() when it started
};

class AudioSystem {
 public:
  using VoiceId = uint64_t;  // 0 = none

  // Opens the device (SDL_AUDIODRIVER picks the driver; "dummy" and "disk" work headless).
  // Safe to call again. Returns whether a device is open; false means silent mode.
  static bool Open();
  static bool IsOpen();
  // Whether a device is open (false: silent, or not opened yet).
  static bool HasDevice();
  // Whether a device may be opened at all (default true). Headless runs say no: they play
  // silently from the start, never open SDL audio and never wait for its thread at exit.
  // Saying no closes a device that is open.
  static void SetDeviceAllowed(bool allowed);
  static bool DeviceAllowed();
  // Stops every voice and closes the device; the next play opens it again.
  static void Close();
  // Stops every voice and clears the log (a new process, for tests). Keeps the device.
  static void Reset();

  // Voices. Volume is clamped to 0 … 1, pitch to 0.05 … 3 (a pitch speeds the clip up and
  // raises it, as if played faster).
  static VoiceId StartVoice(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop,
                            bool oneShot, std::string_view sourceName);
  static void StopVoice(VoiceId voice);
  static void PauseVoice(VoiceId voice);
  static void ResumeVoice(VoiceId voice);
  static void SetVoiceVolume(VoiceId voice, float volume);
  // Started, not stopped, not paused, and (unless looping) not yet at its end.
  static bool VoicePlaying(VoiceId voice);
  static bool VoicePaused(VoiceId voice);

  // Keeps a clip's or a source's name for the play log now, so that the first start logging it
  // (often a blow's first sound, in the middle of a physics step) adds nothing to the names.
  static void KeepName(std::string_view name);

  // Every voice start since the last clear (the oldest are dropped past kPlayLogLimit).
  static constexpr size_t kPlayLogLimit = 4096;
  static const std::vector<PlayRecord>& PlayLog();
  static void ClearPlayLog();
  // How many starts of the clip named `clip` the log holds.
  static int PlayCount(std::string_view clip);
  // Names of the clips of the voices playing now (paused ones excluded), in start order.
  static std::vector<std::string> PlayingClips();

  // Pitch clamping used by voices (for sources that report their pitch).
  static float ClampPitch(float pitch);
};

}  // namespace rf
