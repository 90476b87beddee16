/*
 * Turns pointer drags into movement of the limit's container and passes the limit's ratio on to
 * the bar. Pressing records where the container stood, dragging places it relative to that, and
 * LateUpdate reads the ratio only while bDragging is set.
 */
#include "game/shell/ScrollCustomByQel.h"

#include "engine/core/Object.h"
#include "game/shell/ScrollBarCustomByQel.h"
#include "game/shell/ScrollViewLimit.h"

namespace game {

void ScrollCustomByQel::LateUpdate() {
  if (!bDragging || !scrollBar || !limit) return;
  scrollBar->Place(limit->ratio);
}

void ScrollCustomByQel::OnPointerDown(const rf::PointerEventData&) {
  OnBeginDrag();
  rf::Object* container = limit ? limit->rectContainer : nullptr;
  if (!container) return;
  rf::Vec2 p = container->LocalPosition();
  dragStart_ = limit->bY ? p.y : p.x;
}

void ScrollCustomByQel::OnPointerDrag(const rf::PointerEventData& e) {
  rf::Object* container = limit ? limit->rectContainer : nullptr;
  if (!bDragging || !container) return;
  const rf::Object* space = container->Parent();
  // Both points are taken into the parent's space, the one LocalPosition uses, so the container
  // keeps pace with the pointer under a scaled parent.
  rf::Vec2 now = space ? space->InverseTransformPoint(e.position) : e.position;
  rf::Vec2 from = space ? space->InverseTransformPoint(e.pressPosition) : e.pressPosition;
  rf::Vec2 p = container->LocalPosition();
  if (limit->bY) {
    // Measured from the press, not from the previous event, so nothing accumulates: start 40,
    // pointer from 100 to 130, gives 70.
    p.y = dragStart_ + (now.y - from.y);
  } else {
    p.x = dragStart_ + (now.x - from.x);
  }
  container->SetLocalPosition(p);
}

void ScrollCustomByQel::OnPointerUp(const rf::PointerEventData&) { OnEndDrag(); }

}  // namespace game
