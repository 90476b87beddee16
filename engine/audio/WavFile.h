#pragma once
// The RIFF/WAVE container for PCM clips: 8- or 16-bit, mono or stereo in; 16-bit mono out.
#include <memory>
#include <string>
#include <string_view>

namespace rf {

class AudioClip;

class WavFile {
 public:
  // Decodes `bytes`; stereo is mixed down to mono. On a fault returns null and sets `error`.
  static std::shared_ptr<AudioClip> Decode(std::string_view bytes, std::string name, std::string& error);
  // A 16-bit mono file of the clip.
  static std::string Encode(const AudioClip& clip);
};

}  // namespace rf
