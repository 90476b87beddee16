/*
 * Flips the joystick side when the drag area reports a press, and stores the new side only once
 * the knob has arrived. Without a mover the knob jumps there and the same arrival step runs at
 * once.
 */
#include "game/fighter/JoyPosCantro.h"

#include "engine/core/Object.h"
#include "game/data/SettingData.h"
#include "game/fighter/JoypPosDrag.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Mover.h"

namespace game {

void JoyPosCantro::Start() {
  bJoyLeft = SettingData::JoyLeft();
  if (rectRoll) rectRoll->SetLocalPosition(listPos[bJoyLeft ? 0 : 1]);
  if (drag) {
    rf::Ref<JoyPosCantro> self(this);
    drag->cb = [self] {
      if (self) self->OnDrag();
    };
  }
}

void JoyPosCantro::OnDrag() {
  if (bBlock) return;
  // Blocks further presses until `arrive` runs, so the side cannot flip again in mid-slide.
  bBlock = true;
  bJoyLeft = !bJoyLeft;
  if (drag) drag->SetEnabled(false);
  auto arrive = [this] {
    SettingData::SetJoyLeft(bJoyLeft);
    EventDispatcher::Post(EventID::ChangeSetting);
    bBlock = false;
    if (drag) drag->SetEnabled(true);
  };
  if (mover) {
    mover->Move(listPos[bJoyLeft ? 0 : 1], fSpeed, arrive);
  } else {
    if (rectRoll) rectRoll->SetLocalPosition(listPos[bJoyLeft ? 0 : 1]);
    arrive();
  }
}

}  // namespace game
