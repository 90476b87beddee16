#include "game/battle/CameraControl.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

void CameraControl::Awake() {
  if (!instance) instance.Reset(this);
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
  if (battleClock && battleClock() > 1) bSmoothness = true;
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

void CameraControl::LateUpdate() {
  if (bZooming) UpdateSize();
  std::erase_if(listTarget, [](const auto& r) { return !r; });
  if (listTarget.empty()) return;
  rf::Vec2 aim;
  if (bFollowPlayer) {
    aim = listTarget.front()->Position();
  } else {
    for (const auto& t : listTarget) aim += t->Position();
    aim = aim / static_cast<float>(listTarget.size());
  }
  rf::Vec2 camera = Owner()->Position();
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
  if (bSmoothness) {
    rf::Vec2 delta = aim - camera;
    float step = fSmoothness * rf::Time::DeltaTime();
    if (delta.Length() <= step) {
      Owner()->SetPosition(aim);
      bSmoothness = false;
    } else {
      Owner()->SetPosition(camera + delta.Normalized() * step);
    }
  } else {
    Owner()->SetPosition(aim);
  }
}

}  // namespace game
