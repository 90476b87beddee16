/*
 * Keeps a box moving between two spots by chaining moves: each leg's completion callback starts
 * the opposite one.
 */
#include "game/battle/panels/TalkBox.h"

#include "engine/core/Object.h"
#include "game/shell/Mover.h"

namespace game {

void TalkBox::Start() {
  if (!mover) mover = Owner()->GetComponent<Mover>();
  if (!mover) mover = Owner()->AddComponent<Mover>();
  originalLocalPos = Owner()->LocalPosition();
  started_ = true;
  Leg(true);
}

void TalkBox::OnEnable() {
  // Back from being hidden: bob again from the start spot.
  if (!started_) return;
  Owner()->SetLocalPosition(originalLocalPos);
  Leg(true);
}

void TalkBox::OnDisable() {
  if (mover) mover->Stop();
}

void TalkBox::Leg(bool outward) {
  if (!mover) return;
  rf::Vec2 target = outward ? originalLocalPos + rf::Vec2{rangeX, rangeY} : originalLocalPos;
  // With the default range and speed, a leg of 12 units takes half a second.
  mover->Move(target, fSpeed, [this, outward] { Leg(!outward); });
}

}  // namespace game
