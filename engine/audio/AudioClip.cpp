#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/audio/WavFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace rf {
namespace {

struct ClipRegistry {
  std::map<std::string, AudioClip::Generator, std::less<>> generators;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
};

ClipRegistry& Registry() {
  static ClipRegistry registry;
  return registry;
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
