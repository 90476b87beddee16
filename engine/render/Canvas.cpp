/*
 * Fits the reference area into a screen by one uniform scale, from which the conversions and the
 * visible size all follow.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace rf {

float Canvas::ScaleFor(int widthPx, int heightPx) {
  // A screen without area gets scale 1, so VisibleSize never divides by zero.
  if (widthPx <= 0 || heightPx <= 0) return 1;
  // The smaller ratio wins: 1600 x 720 gives min(1.25, 1) = 1, so 1600 x 720 units show.
  return std::min(widthPx / kReferenceWidth, heightPx / kReferenceHeight);
}

View Canvas::ViewFor(int widthPx, int heightPx) {
  View view;
  view.center = {0, 0};
  view.pixelsPerUnit = ScaleFor(widthPx, heightPx);
  view.pixelCenter = {widthPx / 2.0f, heightPx / 2.0f};
  return view;
}

Vec2 Canvas::PixelsToCanvas(Vec2 pixels, int widthPx, int heightPx) {
  return ViewFor(widthPx, heightPx).ToUnits(pixels);
}

Vec2 Canvas::CanvasToPixels(Vec2 canvas, int widthPx, int heightPx) {
  return ViewFor(widthPx, heightPx).ToPixels(canvas);
}

Vec2 Canvas::VisibleSize(int widthPx, int heightPx) {
  float scale = ScaleFor(widthPx, heightPx);
  return {widthPx / scale, heightPx / scale};
}

Vec2 Canvas::VisibleSize() { return VisibleSize(Screen::Width(), Screen::Height()); }

}  // namespace rf
