#pragma once
// An orthographic camera: it looks at its object's position; `orthographicSize` is half the
// height of the view in world units, the width follows the screen's shape. The first active
// camera of the loaded scenes (load order, then hierarchy order) is the main one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace rf {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor = Color::Rgb(0x20242c);

  // The mapping of world units to the pixels of a target of that size.
  View ViewFor(int widthPx, int heightPx) const;
  Vec2 WorldToScreen(Vec2 world, int widthPx, int heightPx) const;
  Vec2 ScreenToWorld(Vec2 pixels, int widthPx, int heightPx) const;
  // World point -> UI canvas units on the current rf::Screen (health bars over fighters).
  Vec2 WorldToCanvas(Vec2 world) const;
  Vec2 CanvasToWorld(Vec2 canvas) const;
  // Half width and half height of the view in world units on the current rf::Screen.
  Vec2 HalfExtents() const;

  // The main camera, or nullptr.
  static Camera* Main();
};

}  // namespace rf
