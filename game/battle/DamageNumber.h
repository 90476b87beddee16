#pragma once
// One floating damage number: shown at a point, it rises `range` x 0.5 at 10 units per second
// of real time, then fades out over 0.25 s while rising as far again at 5 units per second, and
// goes back to its pool (deactivated).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class TextRenderer;
}

namespace game {

class DamageNumber : public rf::Component {
 public:
  float range = 6;
  rf::TextRenderer* textMesh = nullptr;

  // ofP: the damaged fighter is the player's (red); critical: a critical hit on an enemy
  // (green); otherwise white.
  void SetText(rf::Vec2 pos, const std::string& text, bool ofP, bool critical);

 private:
  rf::Routine Rise(rf::Vec2 target);
};

}  // namespace game
