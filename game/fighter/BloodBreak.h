#pragma once
// A severed-limb blood spurt, handed out by the battle's effect pool: Play attaches it to a
// body part and 3 seconds of real time later it resets itself (detached, deactivated, free).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Object;
}

namespace game {

class BurstEffect;

class BloodBreak : public rf::Component {
 public:
  static constexpr float kResetSeconds = 3.0f;  // real time

  // The pool object it goes back under when reset (may be null: a root of the scene).
  rf::Object* pool = nullptr;

  // Activates the effect, plays its particles, moves it to `position` and parents it to
  // `parent`.
  void Play(rf::Object* parent, rf::Vec2 position);
  // Detaches it and deactivates it.
  void Reset();

 protected:
  void Awake() override;

 private:
  BurstEffect* particles_ = nullptr;
};

}  // namespace game
