/*
 * Update works in one of two modes: while bFocus is set it glides the container to focusTarget_,
 * otherwise it clamps the position and moves the bar. A press cancels a glide and records the
 * start, dragging moves the container from there, and the release chooses the step to glide to.
 * The range comes from the child count, so Setup has to run again when items are added or removed.
 */
#include "game/shell/ScrollViewCantro.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace game {

void ScrollViewCantro::Start() { Setup(); }

void ScrollViewCantro::Setup() {
  // One more than the item count, so it is at least 1 and the division below is valid; 4 items at
  // rangeY 100 give 5 steps and max 400.
  numberSteps = (container ? container->ChildCount() : 0) + 1;
  barSize = 1.0f / numberSteps;
  min = 0;
  max = rangeY * (numberSteps - 1);
}

void ScrollViewCantro::Update() {
  if (!container) return;
  rf::Vec2 p = container->LocalPosition();
  if (bFocus) {
    p.y = rf::MoveTowards(p.y, focusTarget_, fSpeedFocus * rf::Time::DeltaTime());
    container->SetLocalPosition(p);
    if (p.y == focusTarget_) bFocus = false;
    // The clamp and the bar wait until the glide is over.
    return;
  }
  p.y = rf::Clamp(p.y, min, max);
  container->SetLocalPosition(p);
  // An empty list has nowhere to scroll (max 0): the bar stays at the top.
  if (scrollBar) scrollBar->SetValueWithoutNotify(max > 0 ? p.y / max : 0);
}

void ScrollViewCantro::OnBeginDrag() {
  bDragging = true;
  bFocus = false;
}

void ScrollViewCantro::OnEndDrag() {
  bDragging = false;
  if (!container || rangeY <= 0) return;
  float y = container->LocalPosition().y;
  // A release at half a step or less from the top starts no glide.
  if (y <= rangeY / 2) return;
  // Rounds to the nearest step: with rangeY 100, y = 160 gives floor(2.1) = 2, so the target is
  // 200.
  focusTarget_ = rangeY * std::floor((y + rangeY / 2) / rangeY);
  bFocus = true;
}

void ScrollViewCantro::OnPointerDown(const rf::PointerEventData&) {
  OnBeginDrag();
  dragStartY_ = container ? container->LocalPosition().y : 0;
}

void ScrollViewCantro::OnPointerDrag(const rf::PointerEventData& e) {
  if (!container || !bDragging) return;
  // The pointer's travel in the container's parent space, so a scaled screen drags 1:1.
  const rf::Object* space = container->Parent();
  float travel =
      space ? space->InverseTransformPoint(e.position).y - space->InverseTransformPoint(e.pressPosition).y
            : e.position.y - e.pressPosition.y;
  rf::Vec2 p = container->LocalPosition();
  p.y = dragStartY_ + travel;
  container->SetLocalPosition(p);
}

void ScrollViewCantro::OnPointerUp(const rf::PointerEventData&) {
  if (bDragging) OnEndDrag();
}

}  // namespace game
