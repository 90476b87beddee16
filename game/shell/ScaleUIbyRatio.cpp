/*
 * Picks the element's scale from the screen's shape each time it is enabled, not in between.
 */
#include "game/shell/ScaleUIbyRatio.h"

#include "engine/core/Object.h"
#include "engine/render/Screen.h"

namespace game {

void ScaleUIbyRatio::OnEnable() {
  float scale = rf::Screen::AspectRatio() >= kMinRatio ? kSmallScale : 1.0f;
  Owner()->SetLocalScale({scale, scale});
}

}  // namespace game
