#pragma once
// Drives the battle camera: frames the fighters that take part (the mean of their torsos),
// keeps the view inside the arena, glides when targets change and punches in on heavy blows.
// Scene singleton; works after all other per-frame work (LateUpdate). Needs an rf::Camera on
// its object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Camera;
class Object;
}  // namespace rf

namespace game {

class CameraControl : public rf::Component {
 public:
  // The first instance created; may be null.
  static CameraControl* Instance() { return instance.Get(); }

  std::vector<rf::Ref<rf::Object>> listTarget;
  bool bFollowPlayer = false;
  rf::Vec2 target;
  bool bSmoothness = false;
  float fSmoothness = 10;  // world units per second of game time
  float sizeOr = 13;
  float sizeOrMax = 15;
  float sizeZoom = 4;
  float sizeZoomIn = 9;
  float sizeTemp = 13;
  float speedZoomIn = 0.01f;  // per frame
  float speedZoomOut = 0.1f;  // per frame
  bool bZooming = false;
  float xWidthLimit = 30;
  float yHeightLimit = 20;
  float width = 0;
  float height = 0;
  float rangeX = 0;
  float rangeY = 0;
  bool bLasthit = false;

  void AddTarget(rf::Object* t);
  void ClearTarget(rf::Object* t);
  void LastHitTarget(rf::Object* t);
  void FocusPlayer(rf::Object* t);
  void RemoveAllTarget();
  // Punches in; with bOut zooms out again afterwards. Ignored while a zoom runs.
  void ZoomIn(bool bOut);
  void ZoomOut();
  void UpdateSize();
  bool HasTarget(const rf::Object* t) const;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  rf::Routine ZoomInRoutine(bool bOut);
  rf::Routine ZoomOutRoutine();
  void ApplySize();

  rf::Camera* camera_ = nullptr;
  bool lastHitUsed_ = false;
  static inline rf::Ref<CameraControl> instance;
};

}  // namespace game
