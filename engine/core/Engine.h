#pragma once
// The frame loop. One thread. A frame: (input, fed by the front end) -> Start of new components
// -> Update -> resumed routines -> zero or more fixed steps (FixedUpdate, physics, contact and
// joint-break callbacks) -> LateUpdate -> end of frame (deferred destruction, scene loads).
// Rendering happens after Tick and never changes game state.
#include <functional>

namespace rf {

class Engine {
 public:
  // Runs one frame that lasted `realSeconds` of real time.
  static void Tick(double realSeconds);

  // The physics bridge steps the world here: called once per fixed step after FixedUpdate,
  // with the step length in seconds of game time.
  using FixedStepHook = std::function<void(float stepSeconds)>;
  static void SetPhysicsStep(FixedStepHook hook);

  // Most fixed steps one frame may take; the rest of the game time is dropped.
  static constexpr int kMaxFixedStepsPerFrame = 8;

  // Destroys every scene and routine and resets the clocks: a new process, for tests.
  static void Reset();
};

}  // namespace rf
