#include "game/shell/ScreenFix.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"

namespace game {

void ScreenFix::Awake() {
  // Float thresholds: the ratio is a float, and 2.33 as a double sits above the float 2.33f,
  // so a screen of exactly 2.33 would otherwise miss its row.
  float ratio = rf::Screen::AspectRatio();
  rf::Vec2 scale;
  if (ratio >= 2.33f) {
    rf::Log::Info("21 : 9");
    scale = {0.9f, 0.85f};
  } else if (ratio >= 2.16f) {
    rf::Log::Info("I phone X");
    scale = {0.93f, 0.93f};
  } else if (ratio >= 2.0f) {
    rf::Log::Info("18:9");
    scale = {0.95f, 0.95f};
  } else {
    return;
  }
  if (rectChar) rectChar->SetLocalScale(scale);
  if (rectBottom) rectBottom->SetLocalScale(scale);
}

}  // namespace game
