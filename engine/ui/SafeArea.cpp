/*
 * Shrinks the visible canvas rectangle around the boxes of the HUD's widgets. ForHud asks
 * WidgetBounds for the box of each direct child, sets oversized ones aside and passes the rest to
 * Free, which makes one cut per blocker. Nothing is kept between calls, so each call walks the HUD
 * again.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Widget.h"

namespace rf {
namespace {

struct Box {
  float x0, y0, x1, y1;
  // Each side is clamped on its own, so a box inverted in both directions counts as 0 and not as a
  // positive product.
  float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
  // Strict comparisons: boxes that merely share an edge do not overlap, so a blocker no longer
  // counts once the free box has been cut along its edge.
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  Rect ToRect() const { return {{(x0 + x1) / 2, (y0 + y1) / 2}, {x1 - x0, y1 - y0}}; }
  static Box Of(const Rect& r) {
    return {r.center.x - r.size.x / 2, r.center.y - r.size.y / 2, r.center.x + r.size.x / 2,
            r.center.y + r.size.y / 2};
  }
};

bool Shown(const Object& object) { return object.ActiveSelf() && !object.IsPendingDestroy(); }

// `placement` is the object's own (Object::WorldPlacement), carried down the walk.
void Collect(const Object& object, const Object::Placement& placement, bool& any, Box& box) {
  for (const auto& component : object.Components()) {
    // Both checks must come before the casts: static_cast verifies nothing at run time.
    if (!component->IsDrawable() || !static_cast<const Drawable*>(component.get())->IsWidget()) continue;
    auto* widget = static_cast<const Widget*>(component.get());
    if (!widget->Enabled() || widget->IsDestroyed()) continue;
    Vec2 size;
    if (!widget->ShownSize(size)) continue;
    Vec2 scale = placement.scale;
    // A mirrored object has a negative scale; without abs its box would be inside out and spoil
    // the min/max union below.
    Vec2 half{std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2};
    // Rotated widgets (a cross drawn with two bars) are boxed without their rotation: they sit
    // inside their parent's box anyway.
    Vec2 c = placement.position;
    Box b{c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
    // The first widget replaces the box. Merging it with the zeroed start value would pull the
    // point (0, 0) into every result.
    if (!any) {
      box = b;
      any = true;
    } else {
      box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1), std::max(box.y1, b.y1)};
    }
  }
  for (const auto& child : object.Children()) {
    // A hidden child ends the walk for its whole subtree, which is why testing each object's own
    // flag is enough below the root.
    if (Shown(*child)) Collect(*child, child->PlacementUnder(placement), any, box);
  }
}

}  // namespace

Rect SafeArea::Free(const Rect& screen, std::span<const Rect> blockers) {
  Box whole = Box::Of(screen);
  Box free = whole;
  // Larger elements first: they decide the shape, small ones only trim it.
  std::vector<Box> boxes;
  for (const Rect& r : blockers) boxes.push_back(Box::Of(r));
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.Area() > b.Area(); });
  const float minW = (whole.x1 - whole.x0) * 0.1f;
  const float minH = (whole.y1 - whole.y0) * 0.1f;
  for (const Box& b : boxes) {
    if (!free.Overlaps(b)) continue;
    // The candidates keep the part beyond the blocker's x1, before its x0, beyond its y1 and
    // before its y0. On a screen of x -50..50, y -25..25, a blocker at x -50..-30, y -25..-5
    // leaves 80x50 = 4000, nothing, 100x30 = 3000 and nothing, so the first wins.
    Box options[4] = {{std::max(free.x0, b.x1), free.y0, free.x1, free.y1},
                      {free.x0, free.y0, std::min(free.x1, b.x0), free.y1},
                      {free.x0, std::max(free.y0, b.y1), free.x1, free.y1},
                      {free.x0, free.y0, free.x1, std::min(free.y1, b.y0)}};
    const Box* best = nullptr;
    for (const Box& o : options) {
      // When all four candidates are too thin, the blocker is ignored and the result may still
      // overlap it.
      if (o.x1 - o.x0 < minW || o.y1 - o.y0 < minH) continue;
      if (!best || o.Area() > best->Area()) best = &o;
    }
    if (best) free = *best;
  }
  return free.ToRect();
}

bool SafeArea::WidgetBounds(const Object& root, Rect& out) {
  bool any = false;
  Box box{};
  if (Shown(root)) Collect(root, root.WorldPlacement(), any, box);
  // `out` is left untouched when no widget was found, so callers must test the result first.
  if (any) out = box.ToRect();
  return any;
}

Rect SafeArea::ForHud(const Object* hud, bool* panelShown) {
  if (panelShown) *panelShown = false;
  Vec2 visible = Canvas::VisibleSize();
  Rect screen{{0, 0}, visible};
  if (!hud || !hud->ActiveInHierarchy()) return screen;
  std::vector<Rect> blockers;
  const float panelArea = visible.x * visible.y * kPanelShare;
  for (const auto& child : hud->Children()) {
    Rect bounds;
    if (!WidgetBounds(*child, bounds)) continue;
    // On a 1000x500 canvas the limit is 200000: a 600x400 element is a panel, a 500x300 one a
    // blocker. The box is measured whole, including any part off screen.
    if (bounds.size.x * bounds.size.y > panelArea) {
      if (panelShown) *panelShown = true;
      continue;
    }
    blockers.push_back(bounds);
  }
  return Free(screen, blockers);
}

}  // namespace rf
