/*
 * Keeps all clock values in one state object, which BeginFrame advances by the measured real
 * seconds. The fixed-step flag, set and cleared by BeginFixedStep and EndFixedStep, changes only
 * which delta DeltaTime answers; the clocks themselves do not move in a fixed step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace rf {
namespace {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double gameTime = 0;
  double realTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  bool inFixedStep = false;
  int64_t frameCount = 0;
  int targetFrameRate = 60;
};

TimeState& State() {
  static TimeState state;
  return state;
}

// A frame longer than this counts as this long in game time, so a stall does not make
// physics take hundreds of steps at once.
constexpr double kMaximumGameDelta = 1.0 / 3.0;

}  // namespace

float Time::DeltaTime() {
  const TimeState& s = State();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::GameTime() { return State().gameTime; }
double Time::RealTime() { return State().realTime; }
float Time::TimeScale() { return State().timeScale; }
// A negative scale becomes 0, so scaling cannot turn game time backwards.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
// The floor keeps the step above zero; a zero step would use up no game time.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(1e-4f, seconds); }
bool Time::InFixedStep() { return State().inFixedStep; }
int64_t Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

void Time::BeginFrame(double realSeconds) {
  TimeState& s = State();
  ++s.frameCount;
  s.unscaledDeltaTime = static_cast<float>(realSeconds);
  s.realTime += realSeconds;
  // The cap comes before the scale: a 2 s stall at scale 0.5 adds 1/3 * 0.5, about 0.167 s, of
  // game time, while real time still gains 2 s.
  double game = std::min(realSeconds, kMaximumGameDelta) * s.timeScale;
  s.deltaTime = static_cast<float>(game);
  s.gameTime += game;
}

void Time::BeginFixedStep() { State().inFixedStep = true; }
void Time::EndFixedStep() { State().inFixedStep = false; }
// Also puts back the time scale, fixed step and target frame rate.
void Time::Reset() { State() = TimeState{}; }

}  // namespace rf
