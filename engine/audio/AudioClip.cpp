/*
 * Finds a sound by resource path and hands out one shared clip per path. Load asks the cache
 * first, then a recorded file, then the generated file, then the registered generator, and caches
 * whichever works. A generated file in the expected layout is only checked by its header; its
 * samples stay on disk until Samples or PeakAmplitude needs them. Generators and cached clips
 * share one registry, and the generated folder is a separate setting found at first use.
 */
#include "engine/audio/AudioClip.h"

#include <unistd.h>
#include <algorithm>
#include <bit>
#include <cmath>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/audio/WavFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#ifndef RAGFIGHT_GENERATED_SOUNDS
// Being relative, this fallback is resolved against the working directory.
#define RAGFIGHT_GENERATED_SOUNDS "sounds"
#endif

namespace rf {
namespace {

namespace fs = std::filesystem;

// The transparent comparison lets both maps be searched by string_view without building a string.
struct ClipRegistry {
  std::map<std::string, AudioClip::Generator, std::less<>> generators;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
};

// Built on first call, so a generator may be registered even during static initialization.
ClipRegistry& Registry() {
  static ClipRegistry registry;
  return registry;
}

std::string DiscoverGeneratedFolder() {
  // An empty variable counts as unset.
  if (const char* fromEnv = std::getenv("RAGFIGHT_SOUNDS"); fromEnv && *fromEnv) return fromEnv;
  char buffer[4096];
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length > 0) {
    // readlink writes no terminating zero, so the string is built from the returned length.
    fs::path beside = fs::path(std::string(buffer, static_cast<size_t>(length))).parent_path() / "sounds";
    std::error_code error;
    // With the error code overload, a folder that cannot be examined moves on to the fallback
    // instead of throwing.
    if (fs::is_directory(beside, error)) return beside.string();
  }
  return RAGFIGHT_GENERATED_SOUNDS;
}

// Discovery runs once, at the first call; a later change of the environment variable has no
// effect.
std::string& GeneratedFolderSetting() {
  static std::string folder = DiscoverGeneratedFolder();
  return folder;
}

// The whole file in one read into storage sized from the file's length (a theme is megabytes:
// a string stream would copy it twice over).
std::optional<std::string> ReadFile(const std::string& file) {
  // Opening at the end makes tellg report the file's length.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

// A generated file as the build writes it (WavFile::Encode: 16-bit mono PCM, the data chunk
// right after a 16-byte fmt chunk, nothing after it) becomes a clip that reads its samples when
// first asked; any other layout, or a file that does not add up, is read whole and decoded.
std::shared_ptr<AudioClip> DeferredGenerated(std::string_view path, const std::string& file) {
  // 12 bytes of RIFF header, 8 + 16 of the fmt chunk and 8 of the data chunk's header.
  constexpr size_t kHeader = 44;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  std::streamoff size = in.tellg();
  if (size < static_cast<std::streamoff>(kHeader)) return nullptr;
  std::string head(kHeader, '\0');
  in.seekg(0);
  if (!in.read(head.data(), kHeader)) return nullptr;
  // Builds the little-endian value from its highest byte down: bytes 22 56 00 00 (hex) give
  // 0x5622, which is 22050.
  auto u32 = [&head](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(head[at + static_cast<size_t>(i)]);
    return v;
  };
  auto u16 = [&head](size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(head[at]) | static_cast<uint8_t>(head[at + 1]) << 8);
  };
  size_t dataBytes = u32(40);
  // The last test ties the header to the real length, so a truncated file is not deferred: one
  // second at 22050 Hz has 44100 data bytes and must be 44144 bytes long.
  bool canonical = head.compare(0, 4, "RIFF") == 0 && head.compare(8, 8, "WAVEfmt ") == 0 && u32(16) == 16 &&
                   u16(20) == 1 && u16(22) == 1 && u16(34) == 16 && head.compare(36, 4, "data") == 0 &&
                   dataBytes % 2 == 0 && kHeader + dataBytes == static_cast<size_t>(size);
  uint32_t rate = u32(24);
  if (!canonical || rate < 1000 || rate > 192000) return nullptr;
  return std::make_shared<AudioClip>(std::string(path), static_cast<int>(rate), file, kHeader, dataBytes / 2);
}

}  // namespace

// A frequency of at least 1 keeps Length from dividing by zero. count_ must stay declared before
// samples_: members are initialized in that order, and the size has to be taken before the vector
// is moved.
AudioClip::AudioClip(std::string name, int frequency, std::vector<int16_t> samples)
    : name_(std::move(name)),
      frequency_(std::max(frequency, 1)),
      count_(samples.size()),
      samples_(std::move(samples)) {}

// The count comes from the caller, so SampleCount and Length answer without touching the file.
AudioClip::AudioClip(std::string name, int frequency, std::string file, size_t offset, size_t count)
    : name_(std::move(name)),
      frequency_(std::max(frequency, 1)),
      count_(count),
      deferredFile_(std::move(file)),
      deferredOffset_(offset) {}

// Fills samples_ from the file once. An empty deferredFile_ means there is nothing left to read,
// which also covers clips made from samples in memory.
void AudioClip::ReadDeferred() const {
  if (deferredFile_.empty()) return;
  // Sized before reading, so the vector matches SampleCount even when the read fails.
  samples_.assign(count_, 0);
  std::ifstream in(deferredFile_, std::ios::binary);
  bool read = in && in.seekg(static_cast<std::streamoff>(deferredOffset_)) &&
              in.read(reinterpret_cast<char*>(samples_.data()), static_cast<std::streamsize>(count_ * 2));
  if (!read) {
    // A short read may have filled the front already; the whole clip is silenced, not just the
    // rest.
    std::fill(samples_.begin(), samples_.end(), int16_t{0});
    Log::Error("AudioClip " + deferredFile_ + ": cannot read its samples any more; it plays as silence");
  } else if constexpr (std::endian::native != std::endian::little) {
    // The file is little-endian, so a big-endian machine swaps each pair: 0x3412 as read becomes
    // 0x1234.
    for (int16_t& v : samples_) {
      auto u = static_cast<uint16_t>(v);
      v = static_cast<int16_t>(static_cast<uint16_t>(u << 8 | u >> 8));
    }
  }
  // Cleared after a failure too, so the read is not retried and the error is logged once.
  deferredFile_.clear();
}

const std::vector<int16_t>& AudioClip::Samples() const {
  ReadDeferred();
  return samples_;
}

// Measured on the first call and kept in peak_; that call reads deferred samples. Working in int
// lets -32768 give 32768.
int AudioClip::PeakAmplitude() const {
  if (peak_ < 0) {
    int peak = 0;
    for (int16_t v : Samples()) peak = std::max(peak, std::abs(static_cast<int>(v)));
    peak_ = peak;
  }
  return peak_;
}

float AudioClip::Length() const { return static_cast<float>(count_) / static_cast<float>(frequency_); }

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, int frequency,
                                                 const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // NaN and infinities become silence, since clamp would let NaN through to the conversion.
    float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    // Scaling is symmetric: 1 gives 32767, -1 gives -32767 and 0.5 rounds to 16384.
    pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return std::make_shared<AudioClip>(std::move(name), frequency, std::move(pcm));
}

void AudioClip::RegisterGenerator(std::string path, Generator generator) {
  ClipRegistry& r = Registry();
  // Drops the cached clip so that the next Load looks again; this must come before path is moved
  // from below.
  auto cached = r.cache.find(path);
  if (cached != r.cache.end()) r.cache.erase(cached);
  r.generators[std::move(path)] = std::move(generator);
}

bool AudioClip::HasGenerator(std::string_view path) {
  const ClipRegistry& r = Registry();
  return r.generators.find(path) != r.generators.end();
}

std::vector<std::string> AudioClip::GeneratorPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, generator] : Registry().generators) paths.push_back(path);
  return paths;
}

std::shared_ptr<AudioClip> AudioClip::Generate(std::string_view path) {
  const ClipRegistry& r = Registry();
  auto found = r.generators.find(path);
  // An empty function counts as no generator here, although HasGenerator reports its path.
  if (found == r.generators.end() || !found->second) return nullptr;
  return FromFloats(std::string(path), kSynthRate, found->second());
}

// Affects later lookups only: cached clips stay, and a deferred one keeps the file name it was
// made with.
void AudioClip::SetGeneratedFolder(std::string folder) { GeneratedFolderSetting() = std::move(folder); }

const std::string& AudioClip::GeneratedFolder() { return GeneratedFolderSetting(); }

std::string AudioClip::GeneratedFile(std::string_view path) {
  fs::path relative{std::string(path) + ".wav"};
  // Joining an absolute path would replace the folder instead of extending it.
  if (path.empty() || relative.is_absolute()) return "";
  for (const fs::path& part : relative) {
    // Compares whole parts, so "../hit" is refused while "a..b" is allowed.
    if (part == "..") return "";
  }
  return (fs::path(GeneratedFolder()) / relative).string();
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  ClipRegistry& r = Registry();
  auto cached = r.cache.find(path);
  if (cached != r.cache.end()) return cached->second;

  std::shared_ptr<AudioClip> clip;
  // A recorded file beside the resources takes the place of the synthesized sound.
  if (Resources::Exists(path, "wav")) {
    std::string error;
    if (auto bytes = Resources::LoadFile(path, "wav"))
      clip = WavFile::Decode(*bytes, std::string(path), error);
    // A recording that fails to decode is logged, and the search goes on to the synthesized sound.
    if (!clip) {
      Log::Error("AudioClip " + Resources::FullPath(path, "wav") + ": " +
                 (error.empty() ? "unreadable" : error));
    }
  }
  // The build wrote the synthesized sounds once; reading one is far cheaper than making it.
  // A file that cannot be read or decoded is logged and the sound is made again.
  if (!clip && HasGenerator(path)) {
    std::string file = GeneratedFile(path);
    if (!file.empty()) clip = DeferredGenerated(path, file);
    std::optional<std::string> bytes;
    if (!clip && !file.empty()) bytes = ReadFile(file);
    if (bytes) {
      std::string error;
      clip = WavFile::Decode(*bytes, std::string(path), error);
      if (!clip) Log::Error("AudioClip " + file + ": " + error);
    }
  }
  if (!clip) clip = Generate(path);
  if (!clip) {
    Log::Error("AudioClip " + std::string(path) + ": no such clip (no .wav file, no generator)");
    return nullptr;
  }
  // Only successes are cached; a path that failed is searched for again at the next Load.
  r.cache.emplace(std::string(path), clip);
  return clip;
}

void AudioClip::ClearCache() { Registry().cache.clear(); }

// The generated folder setting is kept.
void AudioClip::Reset() {
  Registry().cache.clear();
  Registry().generators.clear();
}

}  // namespace rf
