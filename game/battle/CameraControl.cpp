#include "game/battle/CameraControl.h"

#include <algorithm>

#include "engine/core/Object.h"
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
  // Targets that join once the fight runs make the camera glide (the battle clock decides
  // "runs"; until the battle scene has one, every new target is framed at once).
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
  StartRoutine(ZoomOutRoutine());
}

rf::Routine CameraControl::ZoomInRoutine(bool bOut) {
  sizeZoomIn = sizeOr - sizeZoom;
  sizeTemp = sizeOr;
  while (sizeTemp > sizeZoomIn) {
    sizeTemp -= speedZoomIn;
    UpdateSize();
    ApplySize();
    co_await rf::NextFrame{};
  }
  co_await rf::WaitForSeconds{0.5};
  if (bOut) co_await ZoomOutRoutine();
}

rf::Routine CameraControl::ZoomOutRoutine() {
  sizeTemp = sizeZoomIn;
  while (sizeTemp < sizeOr) {
    sizeTemp += speedZoomOut;
    UpdateSize();
    ApplySize();
    co_await rf::NextFrame{};
  }
  bZooming = false;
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
