#pragma once
// A UI element on the canvas: a screen-space drawable with a size in canvas units around its
// object's position (the pivot is the centre). Its rectangle follows the object's world
// rotation and scale, for drawing and for hit tests alike.
#include "engine/render/Drawable.h"

namespace rf {

class PointerHandler;

class Widget : public Drawable {
 public:
  Widget();

  Vec2 size{100, 100};
  // Catches pointers (blocks what is under it). Labels start false, images true.
  bool raycastTarget = true;

  // The local rectangle: centre (0, 0), full size `size`.
  Rect LocalRect() const { return {{0, 0}, size}; }
  // Where the widget covers the canvas, its place taken once: it answers for many points as
  // ContainsCanvasPoint does while nothing moves (a bot's look at every button).
  struct CanvasArea {
    WorldToLocal toLocal;
    Rect rect;
    bool collapsed = true;  // no owner, or scaled to nothing
    bool Contains(Vec2 canvas) const { return !collapsed && rect.Contains(toLocal(canvas)); }
  };
  CanvasArea Area() const;
  bool ContainsCanvasPoint(Vec2 canvas) const { return Area().Contains(canvas); }
  // Active and enabled, a raycast target, and no CanvasGroup above says otherwise.
  bool IsRaycastable() const;
  // The size of the part that shows (what a HUD covers of the screen), false when nothing
  // does. Default: `size`, when it has an area.
  virtual bool ShownSize(Vec2& shown) const {
    shown = size;
    return shown.x > 0 && shown.y > 0;
  }

  // The owner's transform, scaled about pressed buttons on the way up (their press look).
  Transform2D DrawTransform() const override;
  // The product of the CanvasGroup alphas above.
  float DrawOpacity() const override;

 protected:
  // `c` times the tint of the pointer handler on this object (a button's pressed or dimmed
  // look), if any.
  Color Tinted(Color c) const;
};

}  // namespace rf
