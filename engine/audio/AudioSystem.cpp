#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/platform/Sdl.h"
#include "engine/platform/SharedLibrary.h"

namespace rf {
namespace {

// The mixer library is opened with the device, not when the game starts: it brings a dozen
// decoders of its own (MIDI, tracker modules, FLAC, MP3 ...) that a run without sound - every
// headless run - would load and relocate for nothing.
struct MixerApi {
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_GetChunk) GetChunk = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  std::string error;  // why it could not be opened; empty when it was
};

const MixerApi& Mixer() {
  static const MixerApi api = [] {
    MixerApi m;
    SharedLibrary library("libSDL2_mixer-2.0.so.0", "the sound library");
    library.Resolve("Mix_AllocateChannels", m.AllocateChannels);
    library.Resolve("Mix_CloseAudio", m.CloseAudio);
    library.Resolve("Mix_FreeChunk", m.FreeChunk);
    library.Resolve("Mix_GetChunk", m.GetChunk);
    library.Resolve("Mix_HaltChannel", m.HaltChannel);
    library.Resolve("Mix_OpenAudioDevice", m.OpenAudioDevice);
    library.Resolve("Mix_Pause", m.Pause);
    library.Resolve("Mix_Playing", m.Playing);
    library.Resolve("Mix_QuickLoad_RAW", m.QuickLoad_RAW);
    library.Resolve("Mix_Resume", m.Resume);
    library.Resolve("Mix_Volume", m.Volume);
    library.Resolve("Mix_PlayChannelTimed", m.PlayChannelTimed);
    // SDL's own audio calls come from the SDL the mixer brings in (opened, not linked, too).
    if (!library.Error().empty() || !Sdl().error.empty()) {
      m = MixerApi{};
      m.error = !library.Error().empty() ? library.Error() : Sdl().error;
    }
    return m;
  }();
  return api;
}

constexpr int kDeviceRate = 22050;
constexpr int kDeviceChannels = 2;
constexpr int kMixChannels = 32;
// Converted chunks kept for reuse; beyond this the ones not on a channel are freed.
constexpr size_t kChunkCacheLimit = 48;

struct Voice {
  AudioSystem::VoiceId id = 0;
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  double startReal = 0;  // moved forward by the time spent paused
  double duration = 0;   // seconds of real time at this pitch
  bool paused = false;
  double pausedAt = 0;
  int channel = -1;  // mixer channel, -1 when silent
};

// One clip at one pitch in the device's format.
struct Chunk {
  std::shared_ptr<AudioClip> clip;  // keeps the clip's address unique while cached
  long pitchKey = 0;
  std::vector<int16_t> pcm;
  Mix_Chunk* chunk = nullptr;
};

// Names of clips and sources as the play log holds them: each kept once, never freed (a
// node's string never moves), looked up without making a string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using NameTable = std::unordered_set<std::string, NameHash, std::equal_to<>>;

std::string_view Kept(NameTable& names, std::string_view name) {
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  return *it;
}

struct AudioState {
  // Room for as many voices as the mixer has channels, so that the sounds of a fight overlap
  // without the list growing at a blow.
  AudioState() { voices.reserve(kMixChannels); }

  bool attempted = false;
  bool device = false;
  bool exitHook = false;
  bool allowed = true;
  std::vector<Voice> voices;
  AudioSystem::VoiceId nextId = 1;
  std::vector<PlayRecord> log;  // its whole length reserved on the first start
  NameTable names;
  std::vector<std::unique_ptr<Chunk>> chunks;
  std::vector<AudioSystem::VoiceId> channelOwner;
};

AudioState& State() {
  static AudioState state;
  return state;
}

double Elapsed(const Voice& v) { return (v.paused ? v.pausedAt : Time::RealTime()) - v.startReal; }

bool Finished(const Voice& v) { return !v.loop && Elapsed(v) >= v.duration; }

Voice* FindVoice(AudioSystem::VoiceId id) {
  if (id == 0) return nullptr;
  for (Voice& v : State().voices) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

// The mixer channel still carries this voice.
bool OwnsChannel(const Voice& v) {
  const AudioState& s = State();
  return s.device && v.channel >= 0 && v.channel < static_cast<int>(s.channelOwner.size()) &&
         s.channelOwner[v.channel] == v.id;
}

void HaltVoice(Voice& v) {
  if (OwnsChannel(v)) {
    Mixer().HaltChannel(v.channel);
    State().channelOwner[v.channel] = 0;
  }
  v.channel = -1;
}

// Drops voices that ended by themselves.
void Prune() {
  auto& voices = State().voices;
  voices.erase(std::remove_if(voices.begin(), voices.end(), [](const Voice& v) { return Finished(v); }),
               voices.end());
}

bool ChunkInUse(const Chunk& c) {
  const AudioState& s = State();
  for (size_t ch = 0; ch < s.channelOwner.size(); ++ch) {
    if (Mixer().Playing(static_cast<int>(ch)) && Mixer().GetChunk(static_cast<int>(ch)) == c.chunk)
      return true;
  }
  return false;
}

void FreeChunk(Chunk& c) {
  if (c.chunk) Mixer().FreeChunk(c.chunk);  // the samples belong to `c`, not to the chunk
  c.chunk = nullptr;
}

// The clip resampled for the pitch and the device rate, duplicated to both channels.
Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
  AudioState& s = State();
  long key = std::lround(pitch * 1000.0f);
  for (auto& c : s.chunks) {
    if (c->clip == clip && c->pitchKey == key) return c->chunk;
  }
  if (s.chunks.size() >= kChunkCacheLimit) {
    for (auto it = s.chunks.begin(); it != s.chunks.end() && s.chunks.size() >= kChunkCacheLimit;) {
      if (!ChunkInUse(**it)) {
        FreeChunk(**it);
        it = s.chunks.erase(it);
      } else {
        ++it;
      }
    }
  }
  const std::vector<int16_t>& in = clip->Samples();
  double step =
      static_cast<double>(clip->Frequency()) * pitch / kDeviceRate;  // input samples per output frame
  size_t frames = in.empty() ? 0 : static_cast<size_t>(std::floor(static_cast<double>(in.size()) / step));
  auto entry = std::make_unique<Chunk>();
  entry->clip = clip;
  entry->pitchKey = key;
  entry->pcm.resize(std::max<size_t>(frames, 1) * kDeviceChannels, 0);
  for (size_t f = 0; f < frames; ++f) {
    double pos = static_cast<double>(f) * step;
    size_t i = static_cast<size_t>(pos);
    double frac = pos - static_cast<double>(i);
    double a = in[std::min(i, in.size() - 1)];
    double b = in[std::min(i + 1, in.size() - 1)];
    auto sample = static_cast<int16_t>(std::lround(a + (b - a) * frac));
    for (int c = 0; c < kDeviceChannels; ++c) entry->pcm[f * kDeviceChannels + c] = sample;
  }
  entry->chunk = Mixer().QuickLoad_RAW(reinterpret_cast<Uint8*>(entry->pcm.data()),
                                       static_cast<Uint32>(entry->pcm.size() * sizeof(int16_t)));
  Mix_Chunk* chunk = entry->chunk;
  if (chunk) s.chunks.push_back(std::move(entry));
  return chunk;
}

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void StartOnDevice(Voice& v) {
  AudioState& s = State();
  if (!s.device || !v.clip || v.clip->SampleCount() == 0) return;
  Mix_Chunk* chunk = ChunkFor(v.clip, v.pitch);
  if (!chunk) return;
  int channel = Mixer().PlayChannelTimed(-1, chunk, v.loop ? -1 : 0, -1);
  if (channel < 0) {
    // All channels busy: add some and try once more.
    Mixer().AllocateChannels(static_cast<int>(s.channelOwner.size()) + 16);
    s.channelOwner.resize(s.channelOwner.size() + 16, 0);
    channel = Mixer().PlayChannelTimed(-1, chunk, v.loop ? -1 : 0, -1);
  }
  if (channel < 0) return;
  if (channel >= static_cast<int>(s.channelOwner.size())) s.channelOwner.resize(channel + 1, 0);
  s.channelOwner[channel] = v.id;
  v.channel = channel;
  Mixer().Volume(channel, MixVolume(v.volume));
}

void CloseAtExit() { AudioSystem::Close(); }

}  // namespace

bool AudioSystem::Open() {
  AudioState& s = State();
  if (s.attempted) return s.device;
  if (!s.allowed) return false;
  s.attempted = true;
  if (!s.exitHook) {
    // The mixer's thread must stop before the cached samples are destroyed at exit; State()
    // was built before this registration, so this runs first.
    std::atexit(CloseAtExit);
    s.exitHook = true;
  }
  if (!Mixer().error.empty()) {
    Log::Warning("AudioSystem: no audio device (" + Mixer().error + "); sounds play silently");
    return false;
  }
  if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("AudioSystem: no audio device (") + Sdl().GetError() +
                 "); sounds play silently");
    return false;
  }
  if (Mixer().OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, 1024, nullptr, 0) != 0) {
    Log::Warning(std::string("AudioSystem: no audio device (") + Sdl().GetError() +
                 "); sounds play silently");
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mixer().AllocateChannels(kMixChannels);
  s.channelOwner.assign(kMixChannels, 0);
  s.device = true;
  const char* driver = Sdl().GetCurrentAudioDriver();
  Log::Info(std::string("AudioSystem: device open (") + (driver ? driver : "?") + ", " +
            std::to_string(kDeviceRate) + " Hz)");
  return true;
}

bool AudioSystem::IsOpen() { return State().attempted; }

void AudioSystem::SetDeviceAllowed(bool allowed) {
  AudioState& s = State();
  if (!allowed && s.device) Close();
  s.allowed = allowed;
}

bool AudioSystem::DeviceAllowed() { return State().allowed; }

bool AudioSystem::HasDevice() { return State().device; }

void AudioSystem::Close() {
  AudioState& s = State();
  for (Voice& v : s.voices) HaltVoice(v);
  s.voices.clear();
  if (s.device) {
    Mixer().HaltChannel(-1);
    for (auto& c : s.chunks) FreeChunk(*c);
    s.chunks.clear();
    Mixer().CloseAudio();
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.chunks.clear();
  s.channelOwner.clear();
  s.device = false;
  s.attempted = false;
}

void AudioSystem::Reset() {
  AudioState& s = State();
  for (Voice& v : s.voices) HaltVoice(v);
  s.voices.clear();
  s.log.clear();
}
static const ProcessReset resetAudioSystem{&AudioSystem::Reset};

float AudioSystem::ClampPitch(float pitch) {
  return std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 3.0f) : 1.0f;
}

AudioSystem::VoiceId AudioSystem::StartVoice(const std::shared_ptr<AudioClip>& clip, float volume,
                                             float pitch, bool loop, bool oneShot,
                                             std::string_view sourceName) {
  if (!clip) return 0;
  Open();
  AudioState& s = State();
  Prune();
  Voice v;
  v.id = s.nextId++;
  v.clip = clip;
  v.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  v.pitch = ClampPitch(pitch);
  v.loop = loop && clip->SampleCount() > 0;
  v.startReal = Time::RealTime();
  v.duration = clip->Length() / v.pitch;
  StartOnDevice(v);

  PlayRecord record;
  record.clip = Kept(s.names, clip->Name());
  record.source = Kept(s.names, sourceName);
  record.volume = v.volume;
  record.pitch = v.pitch;
  record.loop = v.loop;
  record.oneShot = oneShot;
  record.realTime = v.startReal;
  if (s.log.capacity() < kPlayLogLimit) s.log.reserve(kPlayLogLimit);
  if (s.log.size() >= kPlayLogLimit) s.log.erase(s.log.begin(), s.log.begin() + kPlayLogLimit / 4);
  s.log.push_back(record);

  s.voices.push_back(std::move(v));
  return s.voices.back().id;
}

void AudioSystem::StopVoice(VoiceId voice) {
  auto& voices = State().voices;
  for (auto it = voices.begin(); it != voices.end(); ++it) {
    if (it->id == voice) {
      HaltVoice(*it);
      voices.erase(it);
      return;
    }
  }
}

void AudioSystem::PauseVoice(VoiceId voice) {
  Voice* v = FindVoice(voice);
  if (!v || v->paused || Finished(*v)) return;
  v->paused = true;
  v->pausedAt = Time::RealTime();
  if (OwnsChannel(*v)) Mixer().Pause(v->channel);
}

void AudioSystem::ResumeVoice(VoiceId voice) {
  Voice* v = FindVoice(voice);
  if (!v || !v->paused) return;
  v->startReal += Time::RealTime() - v->pausedAt;
  v->paused = false;
  if (OwnsChannel(*v)) Mixer().Resume(v->channel);
}

void AudioSystem::SetVoiceVolume(VoiceId voice, float volume) {
  Voice* v = FindVoice(voice);
  if (!v) return;
  v->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (OwnsChannel(*v)) Mixer().Volume(v->channel, MixVolume(v->volume));
}

bool AudioSystem::VoicePlaying(VoiceId voice) {
  const Voice* v = FindVoice(voice);
  return v && !v->paused && !Finished(*v);
}

bool AudioSystem::VoicePaused(VoiceId voice) {
  const Voice* v = FindVoice(voice);
  return v && v->paused;
}

void AudioSystem::KeepName(std::string_view name) { Kept(State().names, name); }

const std::vector<PlayRecord>& AudioSystem::PlayLog() { return State().log; }

void AudioSystem::ClearPlayLog() { State().log.clear(); }

int AudioSystem::PlayCount(std::string_view clip) {
  int count = 0;
  for (const PlayRecord& r : State().log) count += r.clip == clip ? 1 : 0;
  return count;
}

std::vector<std::string> AudioSystem::PlayingClips() {
  std::vector<std::string> names;
  for (const Voice& v : State().voices) {
    if (!v.paused && !Finished(v)) names.push_back(v.clip->Name());
  }
  return names;
}

}  // namespace rf
