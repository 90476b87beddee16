/*
 * Turns a knock into a push on the root body and a timed stun, and adds or drops the torso as a
 * camera target. Awake and Start fetch the sibling components. OnHit then runs two separate gates,
 * countForce for the push and bHit for the stun, each reopened by its own scheduled callback.
 */
#include "game/fighter/RagdollControl.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/ConfigBase.h"
#include "game/fighter/CharacterConfig.h"
#include "game/fighter/FightServices.h"
#include "game/fighter/Movement.h"
#include "game/fighter/RgContainer.h"
#include "game/shell/TaskUtil.h"

namespace game {

void RagdollControl::Awake() { rg2d = Owner()->GetComponent<rf::Rigidbody>(); }

void RagdollControl::Start() {
  movement = Owner()->GetComponent<Movement>();
  rgContainer = Owner()->GetComponent<RgContainer>();
  if (FightCamera* camera = FightCamera::Current()) camera->AddTarget(tBodyT);
  if (rg2d) rg2d->SetBullet(true);
}

void RagdollControl::OnHit(rf::Vec2 direction, bool realHit) {
  ++countForce;
  // Later knocks only raise the count until ResetForce zeroes it; they neither push nor extend the
  // wait.
  if (countForce == 1) {
    if (rgContainer) rgContainer->ResetVelocity();
    if (rg2d) rg2d->AddForce(direction * (realHit ? ConfigBase::forceOnHit : kClashForce));
    TaskUtil::Schedule(
        this, [this] { ResetForce(); }, kForceResetSeconds);
  }
  // A knock during a stun does not lengthen it. A clash stuns half as long: 0.25 s with the
  // default delay.
  if (!bHit) {
    if (movement) movement->bStun = true;
    bHit = true;
    TaskUtil::ScheduleWithTimeScale(
        this,
        [this] {
          if (movement) movement->bStun = false;
          bHit = false;
        },
        realHit ? delayOnhit : delayOnhit * 0.5f);
  }
}

void RagdollControl::RemoveTarget() {
  if (FightCamera* camera = FightCamera::Current()) camera->ClearTarget(tBodyT);
}

CharacterID RagdollControl::GetCharacterID() const {
  auto* config = Owner()->GetComponent<CharacterConfig>();
  return config ? config->characterID : CharacterID::None;
}

}  // namespace game
