#pragma once
// Fades a byte value (an alpha) from one number to another over a duration of real time,
// delivering each frame's value to a callback.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace game {

class Fader : public rf::Component {
 public:
  using ByteCallback = std::function<void(uint8_t)>;

  // Starts only while the object is active.
  void Fade(ByteCallback cb, float from, float to, float duration);
  // Starts in any case; calls `Complete` one frame after the last value.
  void Fade(ByteCallback cb, float from, float to, float duration, std::function<void()> Complete);
  void Stop();
  bool Running() const { return static_cast<bool>(running_); }

 private:
  rf::Routine FadeRoutine(ByteCallback cb, float from, float to, float duration,
                          std::function<void()> complete);

  rf::RoutineHandle running_;
};

}  // namespace game
