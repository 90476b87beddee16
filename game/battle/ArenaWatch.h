#pragma once
// The arena's last word on a fighter that leaves it: a fighter whose torso is far outside the
// arena's frame (flung over a wall, or through the floor) is out of the fight, as if killed,
// so that no battle waits for a fighter it can never reach again. Scene component of the
// battle; it looks twice a second of real time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Object;
}

namespace game {

class ArenaWatch : public rf::Component {
 public:
  // How far outside the frame (walls, floor, ceiling) a torso may be, in metres: a fighter
  // thrown against a wall never gets this far, one that went through it always does.
  static constexpr float kMargin = 8;
  static constexpr float kLookSeconds = 0.5f;  // real time

  // Whether a torso at `at` is out of the arena.
  static bool Outside(rf::Vec2 at);
  // Puts every fighter of the scene that is out of the arena out of the fight.
  void LookNow();

 protected:
  void Start() override;

 private:
  rf::Routine Watch();
};

}  // namespace game
