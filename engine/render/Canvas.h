#pragma once
// The UI canvas: a 1280 x 720 reference area scaled uniformly to fit the screen (the shorter
// side of the fit decides), centred, origin at the centre of the screen, y up. On screens of
// another shape more canvas shows along the longer side; anything drawn outside the
// reference area still shows there, and what nothing covers keeps the clear colour.
#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace rf {

class Canvas {
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  // Pixels per canvas unit on a screen of that size.
  static float ScaleFor(int widthPx, int heightPx);
  static View ViewFor(int widthPx, int heightPx);
  static Vec2 PixelsToCanvas(Vec2 pixels, int widthPx, int heightPx);
  static Vec2 CanvasToPixels(Vec2 canvas, int widthPx, int heightPx);
  // The canvas units that the whole screen shows (at least the reference size).
  static Vec2 VisibleSize(int widthPx, int heightPx);
  // The same for the current rf::Screen.
  static Vec2 VisibleSize();
};

}  // namespace rf
