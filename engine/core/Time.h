#pragma once
// The two clocks of a frame. Real time is unscaled; game time is real time x time scale.
// Pausing sets the time scale to 0. Physics takes a fixed step for every fixedDeltaTime of game
// time; slow motion shortens fixedDeltaTime with the scale so physics stays smooth.
#include <cstdint>

namespace rf {

class Time {
 public:
  // Seconds of game time of this frame (0 while paused).
  static float DeltaTime();
  // Seconds of real time of this frame.
  static float UnscaledDeltaTime();
  // Game seconds since start.
  static double GameTime();
  // Real seconds since start.
  static double RealTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  // Inside FixedUpdate and physics callbacks DeltaTime() answers the fixed step.
  static bool InFixedStep();
  static int64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Frame loop only.
  static void BeginFrame(double realSeconds);
  static void BeginFixedStep();
  static void EndFixedStep();
  // Back to the state of a new process (tests).
  static void Reset();
};

}  // namespace rf
