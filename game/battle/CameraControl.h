#pragma once
// Drives the battle camera: frames the fighters that take part (the mean of their torsos),
// keeps the view inside the arena, glides when targets change, punches in on heavy blows and
// shakes on skill impacts. Scene singleton; frames after all other per-frame work (LateUpdate).
// Needs an rf::Camera on its object.
// Clocks: the glide and the pause after a punch-in run on game time; the zoom steps are per
// frame; the shake runs on real time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/FighterPoints.h"
#include "game/fighter/FightServices.h"

namespace rf {
class Camera;
class Object;
}  // namespace rf

namespace game {

// A rectangle in world units, [x0, y0] to [x1, y1].
struct WorldBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Contains(rf::Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

class CameraControl : public rf::Component, public FightCamera {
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
  float shakeamout = 0.25f;
  float duration = 0.3f;  // remaining shake time, real seconds; the scene sets the first length
  rf::Vec2 posOriginalShake;
  bool bShake = false;
  bool bLasthit = false;

  void AddTarget(rf::Object* t) override;
  void ClearTarget(rf::Object* t) override;
  void LastHitTarget(rf::Object* t) override;
  void FocusPlayer(rf::Object* t) override;
  void RemoveAllTarget();
  // Punches in; with bOut zooms out again afterwards. Ignored while a zoom runs.
  void ZoomIn(bool bOut) override;
  // Zooms out from full zoom if a zoom runs; stops the zoom-in and any shake.
  void ZoomOut() override;
  // Shakes around the current position for `duration`; every shake lasts as long as the first.
  void ShakeCamera() override;
  void UpdateSize();
  bool HasTarget(const rf::Object* t) const;

  // Framing beyond the mean of the targets: the heads and torsos of the framed fighters stay
  // inside the safe area (the part of the screen no HUD element covers). The camera follows
  // and zooms out (within the arena's width) as far as that needs; the punch-in never zooms
  // in past it.
  bool bFrameSafeArea = true;
  float frameMargin = 0.7f;  // world units kept free around each framed point
  // The world rectangle the camera shows, and its safe part, as of the last framing.
  WorldBox ViewWorld() const;
  WorldBox SafeWorld() const;
  // The safe area in canvas units (the HUD of the camera's scene: its root named "HUD").
  rf::Rect SafeCanvas() const { return safeCanvas_; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  rf::Routine ZoomInRoutine(bool bOut);
  rf::Routine ZoomOutRoutine(float from);
  rf::Routine ShakeRoutine(bool resumeZoomOut);
  void ApplySize();
  // The points that must stay in the safe area: each target and its fighter's head.
  void FramedPoints(std::vector<rf::Vec2>& out) const;
  void RefreshSafeArea();
  // The size at least needed to hold `box` (margin included) in the safe area, and the largest
  // the arena allows.
  float SizeFor(const WorldBox& box) const;
  float MaxSize() const;

  rf::Camera* camera_ = nullptr;
  bool lastHitUsed_ = false;
  float shakeLength_ = -1;  // the first shake's length, reused by every later one
  bool shaking_ = false;
  rf::Rect safeCanvas_{{0, 0}, {0, 0}};
  rf::Ref<rf::Object> hud_;
  uint64_t hudLookedFor_[2] = {0, 0};  // Membership and Activations at the last search
  std::vector<rf::Vec2> points_;       // scratch of the framing, kept from frame to frame
  mutable FighterPointsCache fighterPoints_;
  rf::Vec2 framingOffset_;  // added to the mean-of-targets position to keep the fighters framed
  rf::Vec2 appliedOffset_;  // what the last frame added, taken off again before framing
  float framingSize_ = 0;   // smoothed size the framing asks for; 0 = none
  static constexpr float kSizeEpsilon = 1e-4f;
  static inline rf::Ref<CameraControl> instance;

 private:
  // This one as the fight's camera while it is the scene's instance.
  rf::Connection installed_;
};

}  // namespace game
