#include "engine/audio/AudioClip.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/audio/WavFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#ifndef RAGFIGHT_GENERATED_SOUNDS
#define RAGFIGHT_GENERATED_SOUNDS "sounds"
#endif

namespace rf {
namespace {

namespace fs = std::filesystem;

struct ClipRegistry {
  std::map<std::string, AudioClip::Generator, std::less<>> generators;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
};

ClipRegistry& Registry() {
  static ClipRegistry registry;
  return registry;
}

std::string DiscoverGeneratedFolder() {
  if (const char* fromEnv = std::getenv("RAGFIGHT_SOUNDS"); fromEnv && *fromEnv) return fromEnv;
  char buffer[4096];
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length > 0) {
    fs::path beside = fs::path(std::string(buffer, static_cast<size_t>(length))).parent_path() / "sounds";
    std::error_code error;
    if (fs::is_directory(beside, error)) return beside.string();
  }
  return RAGFIGHT_GENERATED_SOUNDS;
}

std::string& GeneratedFolderSetting() {
  static std::string folder = DiscoverGeneratedFolder();
  return folder;
}

std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, std::vector<int16_t> samples)
    : name_(std::move(name)), frequency_(std::max(frequency, 1)), samples_(std::move(samples)) {
  for (int16_t s : samples_) peak_ = std::max(peak_, std::abs(static_cast<int>(s)));
}

float AudioClip::Length() const {
  return static_cast<float>(samples_.size()) / static_cast<float>(frequency_);
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, int frequency,
                                                 const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return std::make_shared<AudioClip>(std::move(name), frequency, std::move(pcm));
}

void AudioClip::RegisterGenerator(std::string path, Generator generator) {
  ClipRegistry& r = Registry();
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
  if (found == r.generators.end() || !found->second) return nullptr;
  return FromFloats(std::string(path), kSynthRate, found->second());
}

void AudioClip::SetGeneratedFolder(std::string folder) { GeneratedFolderSetting() = std::move(folder); }

const std::string& AudioClip::GeneratedFolder() { return GeneratedFolderSetting(); }

std::string AudioClip::GeneratedFile(std::string_view path) {
  fs::path relative{std::string(path) + ".wav"};
  if (path.empty() || relative.is_absolute()) return "";
  for (const fs::path& part : relative) {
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
    if (!clip) {
      Log::Error("AudioClip " + Resources::FullPath(path, "wav") + ": " +
                 (error.empty() ? "unreadable" : error));
    }
  }
  // The build wrote the synthesized sounds once; reading one is far cheaper than making it.
  // A file that cannot be read or decoded is logged and the sound is made again.
  if (!clip && HasGenerator(path)) {
    std::string file = GeneratedFile(path);
    if (std::optional<std::string> bytes = file.empty() ? std::nullopt : ReadFile(file)) {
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
  r.cache.emplace(std::string(path), clip);
  return clip;
}

void AudioClip::ClearCache() { Registry().cache.clear(); }

void AudioClip::Reset() {
  Registry().cache.clear();
  Registry().generators.clear();
}

}  // namespace rf
