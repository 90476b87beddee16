#pragma once
// A fighter's shared status flags (one per fighter, on its root), read by every fighter rule.
#include <string>

#include "engine/core/Component.h"
#include "game/fighter/FighterEnums.h"

namespace game {

class StatusDz : public rf::Component {
 public:
  // Nothing to do each frame.
  StatusDz() { SetFrameCallsNeeded(false); }

  bool bDown = false;    // gravity points down (survival auto-gravity); every part follows it
  bool bHiting = false;  // a hit flash plays on some part: no further blows on this fighter
  bool bOver = false;    // finished (dead or knocked out)
  ClassChar classChar = ClassChar::None;  // template value
  // Sorting layer of every part sprite; an enemy takes its side's layer when it wakes.
  std::string _layerGraphics = "p1";

  bool IsPlayer() const { return classChar == ClassChar::Player; }

 protected:
  void Awake() override;
};

}  // namespace game
