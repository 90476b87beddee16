// Writes the game's synthesized sounds as WAV files: make_sounds [--quiet] OUT_FOLDER [NAME ...].
// Without names, every sound. The build runs it into <build>/sounds/AudioData/Clips, where the
// game loads its sounds from (rf::AudioClip::GeneratedFolder), so no sound is synthesized while
// the game runs. A file whose bytes are already right is left alone. The files also serve to
// listen to the sounds, or to start a recorded replacement from.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "game/shell/AudioClipLibrary.h"

namespace {

bool SameBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return existing == bytes;
}

}  // namespace

int main(int argc, char** argv) {
  bool quiet = false;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--quiet") {
      quiet = true;
    } else {
      args.emplace_back(argv[i]);
    }
  }
  if (args.empty()) {
    std::fprintf(stderr, "usage: make_sounds [--quiet] OUT_FOLDER [NAME ...]\n");
    return 2;
  }
  std::filesystem::path out = args.front();
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    std::fprintf(stderr, "make_sounds: cannot create %s: %s\n", out.c_str(), error.message().c_str());
    return 1;
  }
  std::vector<std::string> names(args.begin() + 1, args.end());
  if (names.empty()) names = game::AudioClipLibrary::Names();

  // Each sound is made on its own; the long music pieces set the pace, so several at once.
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex printing;
  auto work = [&] {
    for (size_t i = next++; i < names.size(); i = next++) {
      const std::string& name = names[i];
      std::vector<float> samples = game::AudioClipLibrary::Make(name);
      if (samples.empty()) {
        std::fprintf(stderr, "make_sounds: no sound named %s\n", name.c_str());
        ++failures;
        continue;
      }
      auto clip = rf::AudioClip::FromFloats(name, rf::AudioClip::kSynthRate, samples);
      std::filesystem::path file = out / (name + ".wav");
      std::string bytes = rf::WavFile::Encode(*clip);
      if (!SameBytes(file, bytes)) {
        // Written beside and renamed, so a reader never sees half a file.
        std::filesystem::path part = file;
        part += ".part";
        std::ofstream stream(part, std::ios::binary);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        stream.close();
        std::error_code renameError;
        if (stream) std::filesystem::rename(part, file, renameError);
        if (!stream || renameError) {
          std::fprintf(stderr, "make_sounds: cannot write %s\n", file.c_str());
          ++failures;
          continue;
        }
      }
      if (!quiet) {
        std::lock_guard<std::mutex> lock(printing);
        std::printf("%-20s %6.2f s  peak %5d%s\n", name.c_str(), clip->Length(), clip->PeakAmplitude(),
                    game::AudioClipLibrary::IsLoop(name) ? "  loop" : "");
      }
    }
  };
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  return failures == 0 ? 0 : 1;
}
