#include "game/shell/LoadProgress.h"

#include <cmath>

#include "engine/core/Log.h"

namespace game {

// Rounds to the nearest whole percent: 0.456 gives "Loading: 46%".
std::string LoadProgress::Percent(float progress) {
  return "Loading: " + std::to_string(std::lround(progress * 100.0f)) + "%";
}

// The caller owns `last`, so polling every frame logs each text once per change.
void LoadProgress::LogIfChanged(const std::string& text, std::string& last) {
  if (text == last) return;
  rf::Log::Info(text);
  last = text;
}

}  // namespace game
