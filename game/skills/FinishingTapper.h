#pragma once
// The autoplay bot's finger on the finishing button: once the button has been on screen a
// moment, it taps the button's centre through the input queue, as a player's thumb would.
#include "engine/core/Component.h"

namespace rf {
class Button;
}

namespace game {

class FinishingTapper : public rf::Component {
 public:
  static constexpr float kReactSeconds = 0.7f;  // real time the bot looks before tapping

  int taps = 0;

  // Queues a tap at the centre of `button` when that point reaches it; false otherwise.
  static bool TapThroughInput(rf::Button* button);

 protected:
  void Update() override;

 private:
  double shownSince_ = -1;
};

}  // namespace game
