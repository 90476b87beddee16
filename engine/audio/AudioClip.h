#pragma once
// A sound as mono 16-bit samples. Clips are loaded by resource path: "<path>.wav" from the
// resources when that file exists (a recorded sound), else "<path>.wav" from the generated
// sounds folder (the game's synthesized sounds, written once by the build), else from the
// generator registered for the path. Loaded clips are shared and cached by path.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class AudioClip {
 public:
  // The rate of synthesized clips.
  static constexpr int kSynthRate = 22050;

  AudioClip(std::string name, int frequency, std::vector<int16_t> samples);
  // Reads `count` samples of `file` from byte `offset` (16-bit mono, little-endian) when they are
  // first asked for: a run without a sound device never reads them, and one with a device reads
  // only the clips it plays. Samples that cannot be read then are silence (logged once).
  AudioClip(std::string name, int frequency, std::string file, size_t offset, size_t count);

  // The resource path it was loaded from (or the name it was made with).
  const std::string& Name() const { return name_; }
  // Samples per second.
  int Frequency() const { return frequency_; }
  const std::vector<int16_t>& Samples() const;
  size_t SampleCount() const { return count_; }
  // Seconds.
  float Length() const;
  // The largest absolute sample, 0 … 32768.
  int PeakAmplitude() const;

  // Floats in -1 … 1 become samples (clipped), at `frequency`.
  static std::shared_ptr<AudioClip> FromFloats(std::string name, int frequency,
                                               const std::vector<float>& samples);

  // A generator makes the samples of one clip at kSynthRate, in -1 … 1.
  using Generator = std::function<std::vector<float>()>;
  // Later registrations for the same path replace earlier ones (and drop a cached clip).
  static void RegisterGenerator(std::string path, Generator generator);
  static bool HasGenerator(std::string_view path);
  // Every path with a generator, sorted.
  static std::vector<std::string> GeneratorPaths();

  // The folder the build writes synthesized sounds to. Found at first use: $RAGFIGHT_SOUNDS,
  // then "sounds" beside the executable, then the build tree's folder.
  static void SetGeneratedFolder(std::string folder);
  static const std::string& GeneratedFolder();
  // The generated file of a clip path ("" for a path that would leave the folder).
  static std::string GeneratedFile(std::string_view path);

  // A recorded "<path>.wav", else the generated file, else the generator; null (with one log
  // line) when none works.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // A fresh clip from the generator alone, bypassing the cache and any file (tools, tests).
  static std::shared_ptr<AudioClip> Generate(std::string_view path);
  // Forgets cached clips (sources keep the ones they hold).
  static void ClearCache();
  // Forgets cached clips and generators (a new process, for tests).
  static void Reset();

 private:
  void ReadDeferred() const;

  std::string name_;
  int frequency_;
  size_t count_ = 0;
  // Where deferred samples lie; the file name is cleared once they are read.
  mutable std::string deferredFile_;
  size_t deferredOffset_ = 0;
  mutable std::vector<int16_t> samples_;
  mutable int peak_ = -1;  // -1: not measured yet
};

}  // namespace rf
