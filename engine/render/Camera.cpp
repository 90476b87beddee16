/*
 * Turns an orthographic camera's position and size into a pixel mapping, and finds the camera to
 * use. Both pixel conversions go through ViewFor, so they share one mapping; the canvas
 * conversions chain them with Canvas at the current screen size.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"

namespace rf {

View Camera::ViewFor(int widthPx, int heightPx) const {
  View view;
  view.center = Owner() ? Owner()->Position() : Vec2{};
  // The floor keeps the division below finite when the size is zero or negative. With size 5 on a
  // 720-pixel-high target, the scale is 720 / 10 = 72 pixels per unit.
  float halfHeight = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  view.pixelsPerUnit = heightPx / (2 * halfHeight);
  view.pixelCenter = {widthPx / 2.0f, heightPx / 2.0f};
  return view;
}

Vec2 Camera::WorldToScreen(Vec2 world, int widthPx, int heightPx) const {
  return ViewFor(widthPx, heightPx).ToPixels(world);
}

Vec2 Camera::ScreenToWorld(Vec2 pixels, int widthPx, int heightPx) const {
  return ViewFor(widthPx, heightPx).ToUnits(pixels);
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
  int w = Screen::Width(), h = Screen::Height();
  return Canvas::PixelsToCanvas(WorldToScreen(world, w, h), w, h);
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
  int w = Screen::Width(), h = Screen::Height();
  return ScreenToWorld(Canvas::CanvasToPixels(canvas, w, h), w, h);
}

Vec2 Camera::HalfExtents() const { return {orthographicSize * Screen::AspectRatio(), orthographicSize}; }

Camera* Camera::Main() {
  std::vector<Camera*> cameras;
  for (Scene* scene : SceneManager::LoadedScenes()) {
    cameras.clear();
    scene->FindComponents<Camera>(cameras);
    for (Camera* camera : cameras) {
      // Inactive or disabled cameras are passed over, so a later scene can supply the main one.
      if (camera->IsActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

}  // namespace rf
