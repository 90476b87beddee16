#pragma once
// The finishing skills' sounds, synthesized when first loaded: "AudioData/Clips/PowH<n>_<k>"
// for hero n (the wave skill's single "PowH9"). The hero tables "AudioData/Pow/Pow<hero>" name
// them.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PowSounds {
 public:
  // Registers the recipes with rf::AudioClip (again after rf::AudioClip::Reset).
  static void Install();
  // Clip names with a recipe.
  static const std::vector<std::string>& Names();
  // The samples of one recipe; empty for an unknown name.
  static std::vector<float> Make(std::string_view name);
};

}  // namespace game
