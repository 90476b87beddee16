/*
 * Keeps the two capsule walls clear of the HUD controls in the lower half of the screen. Each
 * physics step converts the controls' bounds to world columns, derives a wall position for each
 * side and moves the walls there by a limited step. The columns depend on the camera's current
 * view, so the walls' goals shift as it moves or zooms.
 */
#include "game/battle/CapsuleFence.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Canvas.h"
#include "engine/ui/SafeArea.h"

namespace game {

// Canvas x is measured from the middle of the screen, which maps to the view's centre. With a view
// 40 wide over a canvas 20 wide, one canvas unit is 2 world units, so a control from -10 to -6
// covers -20 to -12 around that centre.
void CapsuleFence::ControlColumns(const rf::Object* hud, const WorldBox& view, std::vector<Column>& out) {
  out.clear();
  if (!hud) return;
  rf::Vec2 half = rf::Canvas::VisibleSize() * 0.5f;
  if (half.x <= 0 || half.y <= 0) return;
  float worldPerCanvas = (view.x1 - view.x0) / (2 * half.x);
  float centreX = (view.x0 + view.x1) / 2;
  for (const auto& child : hud->Children()) {
    rf::Rect box;
    if (!rf::SafeArea::WidgetBounds(*child, box)) continue;
    if (box.center.y >= 0) continue;  // the upper half: bars, clock, item buttons
    if (box.size.x * box.size.y > rf::SafeArea::kPanelShare * 4 * half.x * half.y) continue;  // a panel
    out.push_back({centreX + (box.center.x - box.size.x / 2) * worldPerCanvas,
                   centreX + (box.center.x + box.size.x / 2) * worldPerCanvas});
  }
}

// Starts from the arena's full width and lets each column only narrow it. A column left of the
// view's centre pushes the left wall, any other the right one. The wall's inner face, wallHalf
// from its centre, ends up kMargin beyond the column.
CapsuleFence::Span CapsuleFence::Place(std::span<const Column> columns, float viewCentreX, float arenaX,
                                       float wallHalf) {
  Span span{-arenaX, arenaX};
  for (const Column& c : columns) {
    if ((c.x0 + c.x1) / 2 < viewCentreX) {
      span.left = std::max(span.left, c.x1 + kMargin - wallHalf);
    } else {
      span.right = std::min(span.right, c.x0 - kMargin + wallHalf);
    }
  }
  // A view near the arena's edge could push a wall past the far side, so both are held inside;
  // walls that still cross meet halfway, as 4 and 2 do at 3.
  span.left = std::min(span.left, arenaX);
  span.right = std::max(span.right, -arenaX);
  if (span.left > span.right) span.left = span.right = (span.left + span.right) / 2;
  return span;
}

// Without a camera there is no view to convert from, so the full arena applies.
CapsuleFence::Span CapsuleFence::Now(const rf::Scene& scene, float arenaX, std::vector<Column>& scratch) {
  CameraControl* camera = CameraControl::Instance();
  if (!camera) return {-arenaX, arenaX};
  WorldBox view = camera->ViewWorld();
  ControlColumns(scene.FindObject("HUD"), view, scratch);
  return Place(scratch, (view.x0 + view.x1) / 2, arenaX, kWallHalf);
}

// A negative step counts as zero, which keeps the clamp's bounds in order.
float CapsuleFence::SweepStep(float from, float to, float stepSeconds) {
  float reach = kSweepSpeed * std::max(stepSeconds, 0.0f);
  return std::clamp(to, from - reach, from + reach);
}

// Limits a centre so that a body of this radius fits between the inner faces; if the gap is too
// narrow, it takes the middle.
float CapsuleFence::Between(const Span& span, float x, float radius) {
  float lo = span.left + kWallHalf + radius, hi = span.right - kWallHalf - radius;
  return lo <= hi ? std::clamp(x, lo, hi) : (lo + hi) / 2;
}

void CapsuleFence::FixedUpdate() {
  rf::Scene* scene = Owner()->GetScene();
  // Before the first capsule the walls stand idle, and nothing needs them in place.
  bool standing =
      (wallLeft && wallLeft->ActiveInHierarchy()) || (wallRight && wallRight->ActiveInHierarchy());
  if (!scene || !standing) return;
  Span span = Now(*scene, arenaX, columns_);
  for (auto [wall, x] : {std::pair{wallLeft.Get(), span.left}, std::pair{wallRight.Get(), span.right}}) {
    if (!wall) continue;
    rf::Vec2 at = wall->Position();
    if (std::abs(at.x - x) < 1e-3f) continue;
    // A kinematic wall sweeps a capsule in its way along instead of jumping over it.
    auto* body = wall->GetComponent<rf::Rigidbody>();
    if (body && wall->ActiveInHierarchy()) {
      body->MovePosition({SweepStep(at.x, x, rf::Time::FixedDeltaTime()), at.y});
    } else {
      // An inactive wall, or one without a body, is placed directly.
      wall->SetPosition({x, at.y});
    }
  }
}

}  // namespace game
