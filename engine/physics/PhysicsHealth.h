#pragma once
// A watch on the physics world after each step: no body's position, angle or speed may become
// non-finite, no body may fly faster than a limit or leave the play area far behind, and no
// hinge may be pulled apart. On in debug builds and when RAGFIGHT_PHYSICS_CHECK=1 is set; each
// problem is logged once per object and kind and counted, so a soak can report what it found.
#include <string>
#include <vector>

#include "engine/core/Math.h"

class b2World;

namespace rf {

struct PhysicsProblem {
  std::string kind;    // "non-finite", "too fast", "out of bounds", "joint apart"
  std::string object;  // the body's object name
  Vec2 position;
};

class PhysicsHealth {
 public:
  static constexpr float kMaxSpeed = 400;      // metres per second
  static constexpr float kMaxJointGap = 1.5f;  // metres between a hinge's two anchors

  static bool Enabled();
  static void SetEnabled(bool on);
  // The play area with its margin; bodies outside it are reported. Default: none.
  static void SetBounds(const Rect& area);
  static void ClearBounds();

  // Every problem of the world now (nothing is logged).
  static std::vector<PhysicsProblem> Check(b2World& world);
  static std::vector<PhysicsProblem> CheckWorld();
  // After a step: checks, logs new problems, counts them.
  static void AfterStep(b2World& world);
  // Problems found after steps since the last Reset (a body counts once per step), in all or of
  // one kind.
  static int ProblemsSeen();
  static int ProblemsSeen(const std::string& kind);
  static void Reset();
};

}  // namespace rf
