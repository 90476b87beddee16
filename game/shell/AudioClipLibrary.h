#pragma once
// The game's sounds, synthesized when they are first loaded: every clip that the sound tables
// name lives at "AudioData/Clips/<name>" and has a recipe here. A recorded file at the same
// resource path ("resources/AudioData/Clips/<name>.wav") takes its place.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AudioClipLibrary {
 public:
  static constexpr const char* kClipFolder = "AudioData/Clips/";

  // Registers the recipes with rf::AudioClip (again after rf::AudioClip::Reset; otherwise once).
  static void Install();
  // The clip names with a recipe, e.g. "Punch1", "map3", "Menu1".
  static const std::vector<std::string>& Names();
  // The samples of one recipe at rf::AudioClip::kSynthRate; empty for an unknown name.
  static std::vector<float> Make(std::string_view name);
  // Whether the recipe is a piece made to loop (its end joins its start).
  static bool IsLoop(std::string_view name);
};

}  // namespace game
