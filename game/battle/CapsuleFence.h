#pragma once
// Keeps item capsules out from under the thumb controls of the HUD (the movement joystick, the
// swing button), which sit over the floor in the bottom corners of the screen. The two walls
// that hold capsules in the arena (they meet capsules only) follow the camera: each stands at
// the inner edge of the controls on its side of the screen, never past the arena's own wall.
// When the camera moves, a wall sweeps a capsule in its way along rather than let a control
// cover it; a drop starts between them.
// Component of the item manager's root; it moves the (kinematic) walls every physics step.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/CameraControl.h"

namespace rf {
class Object;
class Scene;
}  // namespace rf

namespace game {

class CapsuleFence : public rf::Component {
 public:
  // World units a capsule keeps from a control, so its edge does not touch the control's.
  static constexpr float kMargin = 0.3f;

  // The horizontal extent [x0, x1] of a HUD control in world units, by the camera's view.
  struct Column {
    float x0 = 0, x1 = 0;
  };
  // Where the two walls' centres stand.
  struct Span {
    float left = 0, right = 0;
  };

  static constexpr float kWallHalf = 0.3f;  // half the walls' thickness
  // The fastest a standing wall sweeps, in metres per second of game time. Its place can jump
  // by metres in one step (a camera cut, a control shown again, the view in slow motion, where
  // a step is short); a wall that chased it at once would strike a capsule in its way at
  // hundreds of metres per second and fling it out of the arena, and even at 20 m/s it bats a
  // capsule across the arena into the player's hands. At this speed it pushes the capsule along.
  static constexpr float kSweepSpeed = 8;

  // The controls of the lower half of the screen under `hud` (where the floor is), as world
  // columns by the view `view`, into `out`; none without a HUD.
  static void ControlColumns(const rf::Object* hud, const WorldBox& view, std::vector<Column>& out);
  // The walls' places for those columns: the left wall clear of every control on the left of
  // the view's centre, the right one of those on its right, each held inside ±`arenaX`.
  static Span Place(std::span<const Column> columns, float viewCentreX, float arenaX, float wallHalf);
  // The walls' places by the view of the scene's battle camera now (the arena's edges at
  // ±`arenaX` without one); `scratch` holds the columns.
  static Span Now(const rf::Scene& scene, float arenaX, std::vector<Column>& scratch);
  // Where a standing wall at `from` goes in one physics step of `stepSeconds` towards `to`.
  static float SweepStep(float from, float to, float stepSeconds);
  // `x` moved between the walls of `span` for a capsule of `radius`.
  static float Between(const Span& span, float x, float radius);

  rf::Ref<rf::Object> wallLeft, wallRight;
  float arenaX = 16.4f;  // the walls' places at the arena's edges

 protected:
  void FixedUpdate() override;

 private:
  std::vector<Column> columns_;  // kept, so a physics step allocates nothing
};

}  // namespace game
