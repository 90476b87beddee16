// Writes the game's synthesized sounds as WAV files, to listen to them or to start a recorded
// replacement from: make_sounds OUT_FOLDER [NAME ...]. Without names, every sound.
// The game itself makes these sounds when it loads them; nothing here is needed to play.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "game/shell/AudioClipLibrary.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_sounds OUT_FOLDER [NAME ...]\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    std::fprintf(stderr, "make_sounds: cannot create %s: %s\n", out.c_str(), error.message().c_str());
    return 1;
  }
  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) names.emplace_back(argv[i]);
  if (names.empty()) names = game::AudioClipLibrary::Names();

  int failures = 0;
  for (const std::string& name : names) {
    std::vector<float> samples = game::AudioClipLibrary::Make(name);
    if (samples.empty()) {
      std::fprintf(stderr, "make_sounds: no sound named %s\n", name.c_str());
      ++failures;
      continue;
    }
    auto clip = rf::AudioClip::FromFloats(name, rf::AudioClip::kSynthRate, samples);
    std::filesystem::path file = out / (name + ".wav");
    std::ofstream stream(file, std::ios::binary);
    std::string bytes = rf::WavFile::Encode(*clip);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", file.c_str());
      ++failures;
      continue;
    }
    std::printf("%-20s %6.2f s  peak %5d%s\n", name.c_str(), clip->Length(), clip->PeakAmplitude(),
                game::AudioClipLibrary::IsLoop(name) ? "  loop" : "");
  }
  return failures == 0 ? 0 : 1;
}
