#include "game/battle/CameraControl.h"

#include <algorithm>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/ui/SafeArea.h"
#include "game/battle/FighterPoints.h"
#include "game/skills/SlowmotionManager.h"

namespace game {
namespace {

// How fast the framing follows, per second of real time: it zooms out and slides quickly, and
// zooms back in slowly so the picture does not pump.
constexpr float kFollowRate = 8;
constexpr float kGrowRate = 6;
constexpr float kShrinkRate = 1.2f;

float Approach(float rate) { return 1 - std::exp(-rate * rf::Time::UnscaledDeltaTime()); }

// The safe rectangle as fractions of the view's half extents, -1..1 on each axis.
WorldBox SafeFractions(const rf::Rect& safe) {
  rf::Vec2 half = rf::Canvas::VisibleSize() * 0.5f;
  if (half.x <= 0 || half.y <= 0 || safe.size.x <= 0 || safe.size.y <= 0) return {-1, -1, 1, 1};
  return {(safe.center.x - safe.size.x / 2) / half.x, (safe.center.y - safe.size.y / 2) / half.y,
          (safe.center.x + safe.size.x / 2) / half.x, (safe.center.y + safe.size.y / 2) / half.y};
}

// The range of camera centres on one axis that keeps [lo, hi] (plus margin) inside the safe
// band [f0, f1] x half; the middle one when the band is too narrow.
void CentreRange(float lo, float hi, float margin, float f0, float f1, float half, float& from, float& to) {
  from = hi + margin - f1 * half;
  to = lo - margin - f0 * half;
  if (from > to) from = to = (lo + hi) / 2 - (f0 + f1) / 2 * half;
}

}  // namespace

void CameraControl::Awake() {
  if (!instance) {
    instance.Reset(this);
    installed_ = FightCamera::Install(*this, *this);
  }
  camera_ = Owner()->GetComponent<rf::Camera>();
  sizeTemp = sizeOr;
  sizeOrMax = sizeOr + 2;
  ApplySize();
}

void CameraControl::Start() { UpdateSize(); }

void CameraControl::ApplySize() {
  if (camera_) camera_->orthographicSize = sizeTemp;
}

bool CameraControl::HasTarget(const rf::Object* t) const {
  return std::any_of(listTarget.begin(), listTarget.end(), [t](const auto& r) { return r.Get() == t; });
}

void CameraControl::AddTarget(rf::Object* t) {
  if (!t || HasTarget(t)) return;
  listTarget.emplace_back(t);
  // Targets that join once the fight runs make the camera glide instead of jumping.
  // Targets that join after the battle clock's first second (game seconds, counted by the
  // scene's slow-motion service; 0 where none runs) make the camera glide.
  if (SlowmotionManager::timer > 1) bSmoothness = true;
}

void CameraControl::ClearTarget(rf::Object* t) {
  if (bLasthit) return;
  std::erase_if(listTarget, [t](const auto& r) { return r.Get() == t || !r; });
}

void CameraControl::LastHitTarget(rf::Object* t) {
  if (lastHitUsed_) return;
  lastHitUsed_ = true;
  bLasthit = true;
  listTarget.clear();
  if (t) listTarget.emplace_back(t);
}

void CameraControl::FocusPlayer(rf::Object* t) {
  listTarget.clear();
  if (t) listTarget.emplace_back(t);
  bSmoothness = true;
}

void CameraControl::RemoveAllTarget() { listTarget.clear(); }

void CameraControl::UpdateSize() {
  float size = camera_ ? camera_->orthographicSize : sizeTemp;
  height = size;
  width = size * rf::Screen::AspectRatio();
  rangeX = std::max(0.0f, xWidthLimit - width);
  rangeY = std::max(0.0f, yHeightLimit - height);
}

void CameraControl::ZoomIn(bool bOut) {
  if (bZooming) return;
  bZooming = true;
  StartRoutine(ZoomInRoutine(bOut));
}

void CameraControl::ZoomOut() {
  if (!bZooming) return;
  StopAllRoutines();
  if (shaking_) {
    // A shake cut short puts the camera back where it began.
    shaking_ = false;
    Owner()->SetPosition(posOriginalShake);
  }
  StartRoutine(ZoomOutRoutine(sizeOr - sizeZoom));
}

void CameraControl::ShakeCamera() {
  // A shake that interrupts another keeps the first one's resting point.
  if (!shaking_) posOriginalShake = Owner()->Position();
  StopAllRoutines();
  // Stopping a running zoom would leave the view part-way in and every later punch-in ignored;
  // such a shake zooms out again when it ends.
  bool resumeZoomOut = bZooming;
  if (shakeLength_ < 0) shakeLength_ = duration;
  duration = shakeLength_;
  bShake = true;
  shaking_ = true;
  StartRoutine(ShakeRoutine(resumeZoomOut));
}

// The zoom sizes are counted from their start so that the steps do not drift: with the default
// speeds a zoom-in takes 400 frames and a zoom-out 40, and each ends exactly on its size.
rf::Routine CameraControl::ZoomInRoutine(bool bOut) {
  sizeZoomIn = sizeOr - sizeZoom;
  sizeTemp = sizeOr;
  const float from = sizeOr;
  for (int step = 1;; ++step) {
    bool done = sizeTemp <= sizeZoomIn + kSizeEpsilon;
    if (!done) sizeTemp = std::max(sizeZoomIn, from - static_cast<float>(step) * speedZoomIn);
    UpdateSize();
    ApplySize();
    if (done) break;
    co_await rf::NextFrame{};
  }
  co_await rf::WaitForSeconds{0.5};
  if (bOut) co_await ZoomOutRoutine(sizeZoomIn);
}

rf::Routine CameraControl::ZoomOutRoutine(float from) {
  sizeTemp = from;
  for (int step = 1;; ++step) {
    bool done = sizeTemp >= sizeOr - kSizeEpsilon;
    if (!done) sizeTemp = std::min(sizeOr, from + static_cast<float>(step) * speedZoomOut);
    UpdateSize();
    ApplySize();
    if (done) break;
    co_await rf::NextFrame{};
  }
  sizeTemp = sizeOr;
  ApplySize();
  bZooming = false;
}

rf::Routine CameraControl::ShakeRoutine(bool resumeZoomOut) {
  while (duration > 0) {
    duration -= rf::Time::UnscaledDeltaTime();
    rf::Vec2 offset{rf::Random::RangeFloat(-1.1f, 1.1f) * shakeamout,
                    rf::Random::RangeFloat(-1.1f, 1.1f) * shakeamout};
    Owner()->SetPosition(posOriginalShake + offset);
    co_await rf::NextFrame{};
  }
  Owner()->SetPosition(posOriginalShake);
  shaking_ = false;
  if (resumeZoomOut) co_await ZoomOutRoutine(sizeTemp);
}

void CameraControl::RefreshSafeArea() {
  // Searched for again only when objects were added, moved or switched on (a HUD may have come).
  // Every fight makes its HUD as a root of its scene, so the roots are all there is to look at.
  if (!hud_ && (hudLookedFor_[0] != rf::StructureVersion::Membership() ||
                hudLookedFor_[1] != rf::StructureVersion::Activations())) {
    if (rf::Scene* scene = Owner()->GetScene()) hud_.Reset(scene->FindRoot("HUD"));
    hudLookedFor_[0] = rf::StructureVersion::Membership();
    hudLookedFor_[1] = rf::StructureVersion::Activations();
  }
  bool panelShown = false;
  rf::Rect safe = rf::SafeArea::ForHud(hud_.Get(), &panelShown);
  // While a pop-up covers the fight its text and buttons are not HUD: the last safe area holds.
  if (!panelShown || safeCanvas_.size.x <= 0) safeCanvas_ = safe;
}

void CameraControl::FramedPoints(std::vector<rf::Vec2>& out) const {
  size_t count = bFollowPlayer ? std::min<size_t>(1, listTarget.size()) : listTarget.size();
  for (size_t i = 0; i < count; ++i) {
    rf::Object* t = listTarget[i].Get();
    if (!t) continue;
    FighterPoints fighter;
    if (fighterPoints_.Points(t, fighter)) {
      out.push_back(fighter.torso);
      out.push_back(fighter.head);
    } else {
      out.push_back(t->Position());
    }
  }
}

float CameraControl::SizeFor(const WorldBox& box) const {
  WorldBox f = SafeFractions(safeCanvas_);
  float aspect = rf::Screen::AspectRatio();
  float w = box.x1 - box.x0 + 2 * frameMargin;
  float h = box.y1 - box.y0 + 2 * frameMargin;
  float byWidth = w / std::max(0.05f, (f.x1 - f.x0) * aspect);
  float byHeight = h / std::max(0.05f, f.y1 - f.y0);
  return std::max(byWidth, byHeight);
}

float CameraControl::MaxSize() const {
  float aspect = rf::Screen::AspectRatio();
  return std::max(sizeOr, std::min(xWidthLimit / std::max(0.1f, aspect), yHeightLimit));
}

WorldBox CameraControl::ViewWorld() const {
  rf::Vec2 c = Owner()->Position();
  float size = camera_ ? camera_->orthographicSize : sizeTemp;
  float half = size * rf::Screen::AspectRatio();
  return {c.x - half, c.y - size, c.x + half, c.y + size};
}

WorldBox CameraControl::SafeWorld() const {
  WorldBox view = ViewWorld();
  WorldBox f = SafeFractions(safeCanvas_);
  rf::Vec2 c{(view.x0 + view.x1) / 2, (view.y0 + view.y1) / 2};
  rf::Vec2 half{(view.x1 - view.x0) / 2, (view.y1 - view.y0) / 2};
  return {c.x + f.x0 * half.x, c.y + f.y0 * half.y, c.x + f.x1 * half.x, c.y + f.y1 * half.y};
}

void CameraControl::LateUpdate() {
  if (bZooming) UpdateSize();
  std::erase_if(listTarget, [](const auto& r) { return !r; });
  RefreshSafeArea();
  if (listTarget.empty()) return;

  // The framing of the fighters: a size that holds them in the safe area, never smaller than
  // the zoom asks for.
  std::vector<rf::Vec2>& points = points_;
  points.clear();
  WorldBox box;
  bool framing = bFrameSafeArea && camera_;
  if (framing) {
    FramedPoints(points);
    framing = !points.empty();
  }
  if (framing) {
    box = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (rf::Vec2 p : points) {
      box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    }
    float limit = MaxSize();
    float wanted = std::min(SizeFor(box), limit);
    float margin = frameMargin;
    frameMargin = 0;
    float needed = std::min(SizeFor(box), limit);
    frameMargin = margin;
    if (framingSize_ <= 0) framingSize_ = wanted;
    framingSize_ += (wanted - framingSize_) * Approach(wanted > framingSize_ ? kGrowRate : kShrinkRate);
    framingSize_ = std::min(std::max(framingSize_, needed), limit);
    camera_->orthographicSize = std::max(sizeTemp, framingSize_);
    UpdateSize();
  }

  // The mean-of-targets framing works on the camera's own position, without the safe-area offset.
  rf::Vec2 camera = Owner()->Position() - appliedOffset_;
  rf::Vec2 aim;
  if (bFollowPlayer) {
    aim = listTarget.front()->Position();
  } else {
    for (const auto& t : listTarget) aim += t->Position();
    aim = aim / static_cast<float>(listTarget.size());
  }
  rf::Vec2 first = listTarget.front()->Position();
  float d = rf::Vec2::Distance(first, camera);
  if (d > xWidthLimit * 0.5f - 2) {
    rf::Vec2 toward = aim + (first - camera).Normalized() * (d - xWidthLimit * 0.5f);
    aim = rf::Vec2::Lerp(aim, toward, std::min(1.0f, 2 * rf::Time::DeltaTime()));
    bSmoothness = true;
  }
  aim.x = rf::Clamp(aim.x, -rangeX, rangeX);
  aim.y = rf::Clamp(aim.y, -6 - rangeY, rangeY);
  target = aim;
  rf::Vec2 placed = aim;
  if (bSmoothness) {
    rf::Vec2 delta = aim - camera;
    float step = fSmoothness * rf::Time::DeltaTime();
    if (delta.Length() <= step) {
      bSmoothness = false;
    } else {
      placed = camera + delta.Normalized() * step;
    }
  }

  rf::Vec2 final = placed;
  if (framing) {
    WorldBox f = SafeFractions(safeCanvas_);
    rf::Vec2 half{camera_->orthographicSize * rf::Screen::AspectRatio(), camera_->orthographicSize};
    WorldBox soft, hard;
    CentreRange(box.x0, box.x1, frameMargin, f.x0, f.x1, half.x, soft.x0, soft.x1);
    CentreRange(box.y0, box.y1, frameMargin, f.y0, f.y1, half.y, soft.y0, soft.y1);
    CentreRange(box.x0, box.x1, 0, f.x0, f.x1, half.x, hard.x0, hard.x1);
    CentreRange(box.y0, box.y1, 0, f.y0, f.y1, half.y, hard.y0, hard.y1);
    rf::Vec2 wanted{rf::Clamp(placed.x, soft.x0, soft.x1) - placed.x,
                    rf::Clamp(placed.y, soft.y0, soft.y1) - placed.y};
    float k = Approach(kFollowRate);
    framingOffset_ = framingOffset_ + (wanted - framingOffset_) * k;
    final = placed + framingOffset_;
    final = {rf::Clamp(final.x, hard.x0, hard.x1), rf::Clamp(final.y, hard.y0, hard.y1)};
    // The walls hold the safe part of the view: a fighter against a wall stays clear of the
    // stick, and only the HUD's own edge shows what lies past the wall. The ceiling holds
    // the view as the arena's limits say.
    float left = -xWidthLimit - f.x0 * half.x;
    float right = xWidthLimit - f.x1 * half.x;
    final.x = left <= right ? rf::Clamp(final.x, left, right) : (left + right) / 2;
    final.y = rf::Clamp(final.y, -6 - rangeY, rangeY);
  }
  Owner()->SetPosition(final);
  appliedOffset_ = final - placed;
}

}  // namespace game
