#pragma once
// Draws the loaded scenes: world drawables through the main camera, sorted by (sorting layer,
// order in layer, hierarchy order); then screen drawables on the UI canvas in hierarchy order
// (scenes in load order, the persistent scene last; later siblings and children on top),
// except that a drawable with overrideSorting moves its whole subtree by its layer and order.
#include <vector>

#include "engine/core/Math.h"

namespace rf {

class Drawable;
class RenderDevice;

class RenderPass {
 public:
  static void Render(RenderDevice& device, int widthPx, int heightPx);

  // Active, enabled drawables of the loaded scenes in draw order, back to front. The UI's
  // pointer routing walks the screen list from the front.
  static void CollectWorld(std::vector<Drawable*>& out);
  static void CollectScreen(std::vector<Drawable*>& out);

  // Fills the screen when no camera is active (the menus' letterbox).
  static constexpr Color kLetterboxColor = Color::Rgb(0x101218);
};

}  // namespace rf
