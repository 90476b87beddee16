#include "game/tutorials/UIMyTarget.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

void UIMyTarget::Register(rf::Object* t) {
  target.Reset(t);
  bUpdated = t != nullptr;
}

float UIMyTarget::PointingAngle(rf::Vec2 from, rf::Vec2 to) {
  rf::Vec2 d = to - from;
  float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265358979f - 90.0f;
  return degrees <= -180 ? degrees + 360 : degrees;  // within (-180, 180]
}

void UIMyTarget::LateUpdate() {
  // After the camera has moved this frame, so the arrow matches what is drawn.
  rf::Object* t = target.Get();
  rf::Camera* camera = rf::Camera::Main();
  if (!bUpdated || !t || !pivot || !camera) return;
  rf::Vec2 from = camera->CanvasToWorld(pivot->Position());
  pivot->SetRotation(PointingAngle(from, t->Position()));
}

}  // namespace game
