#pragma once
// A sound table resource ("AudioData/..."): an array of Sound read from a definition asset.
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/Sound.h"

namespace game {

class AudioData {
 public:
  std::vector<Sound> Sounds;

  // Reads the table at `path` (e.g. "AudioData/AudioData"). A missing or malformed file logs
  // one line naming it and gives an empty table; a bad entry is logged and skipped.
  static AudioData Load(std::string_view path);

  // The first entry whose sName equals `name` exactly, or null.
  Sound* Find(std::string_view name);
  const Sound* Find(std::string_view name) const;
};

}  // namespace game
