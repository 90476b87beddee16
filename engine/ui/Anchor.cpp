/*
 * Derives positions and sizes afresh from the visible canvas, so repeated calls give the same
 * result until the canvas or the settings change.
 */
#include "engine/ui/Anchor.h"

#include "engine/core/Object.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Widget.h"

namespace rf {

void Anchor::Apply() {
  if (!Owner()) return;
  Vec2 half = Canvas::VisibleSize() * 0.5f;
  Owner()->SetLocalPosition({anchor.x * half.x + offset.x, anchor.y * half.y + offset.y});
}

void Anchor::PinAt(Vec2 at, Vec2 band) {
  Vec2 half{Canvas::kReferenceWidth / 2, Canvas::kReferenceHeight / 2};
  anchor = {at.x > band.x    ? 1.0f
            : at.x < -band.x ? -1.0f
                             : 0.0f,
            at.y > band.y    ? 1.0f
            : at.y < -band.y ? -1.0f
                             : 0.0f};
  // With band {200, 120}, the point (500, 100) gives anchor (1, 0) and offset (-140, 100); on a
  // canvas 1600 wide it lands at x = 660.
  offset = {at.x - anchor.x * half.x, at.y - anchor.y * half.y};
  Apply();
}

Anchor* Anchor::PinNearest(Object* object, Vec2 band) {
  if (!object) return nullptr;
  Vec2 at = object->LocalPosition();
  auto* pin = object->AddComponent<Anchor>();
  pin->PinAt(at, band);
  return pin;
}

void FillScreen::Apply() {
  if (!Owner()) return;
  if (auto* widget = Owner()->GetComponent<Widget>()) widget->size = Canvas::VisibleSize() * scale;
}

void PinChildren::PinNew() {
  if (!Owner()) return;
  for (const auto& child : Owner()->Children()) {
    // This runs every frame, but a child pinned earlier has an Anchor and is skipped, so its
    // offset is not taken again from a moved position.
    if (!child->GetComponent<Anchor>()) Anchor::PinNearest(child.get(), band);
  }
}

}  // namespace rf
