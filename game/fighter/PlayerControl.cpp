/*
 * Turns the stick into Movement calls on each physics step. Awake adds the shield, weapon sensor
 * and swing to the fighter; Start works out the speed and registers for speed items and boosters.
 * Those callbacks change fValueSpeed, and ApplySpeed passes the result to Movement. bToIdle
 * suspends steering from CheckToIdle until Movement's fast uprighting calls back.
 */
#include "game/fighter/PlayerControl.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/data/ConfigBase.h"
#include "game/data/GameData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/CharacterConfig.h"
#include "game/fighter/Movement.h"
#include "game/fighter/PlayerShieldContact.h"
#include "game/fighter/PropertisContact.h"
#include "game/fighter/WeaponPlayerCantro.h"

namespace game {

void PlayerControl::Awake() {
  if (!Owner()->GetComponent<PlayerShieldContact>()) Owner()->AddComponent<PlayerShieldContact>();
  if (rf::Templates::Exists(kWeaponPlayerPath)) rf::Templates::Instantiate(kWeaponPlayerPath, Owner());
  // Added at wake-up because the arms' PartBody::Start looks the swing up to register their
  // hinges.
  if (!Owner()->GetComponent<WeaponPlayerCantro>()) Owner()->AddComponent<WeaponPlayerCantro>();
  bToIdle = false;
}

void PlayerControl::Start() {
  movement = Owner()->GetComponent<Movement>();
  durationRotate = 0.5f;
  PlayerLogic::bAvailaible = true;
  auto* config = Owner()->GetComponent<CharacterConfig>();
  // Without a config the speed is 0, and percentage boosts leave it at 0.
  fValueSpeed = config ? config->format.SPD.Value : 0;
  if (PropertisContact* contact = PropertisContact::Instance()) {  // none in a bare arena
    // The callbacks hold a checked reference instead of a bare this, so a call after this
    // component is gone does nothing.
    rf::Ref<PlayerControl> self(this);
    onUpSpeed_ = contact->RegisterUpSpeed([self](float ratio) {
      if (self) self->UpSpeed(ratio);
    });
    onBoosterSpeed_ = contact->RegisterBoosterSpeed([self] {
      if (self) self->UpBoosterSpeed();
    });
  }
  if (GameData::GetBeforeUP(UPGRADE_TYPE::SPEED)) fValueSpeed += fValueSpeed * kBoosterPercent / 100;
  ApplySpeed();
}

void PlayerControl::ApplySpeed() {
  if (movement) movement->ChangeMoveSpeed(fValueSpeed * ConfigBase::speedMove);
}

void PlayerControl::FixedUpdate() {
  if (!movement) return;
  // Copied before the bToIdle check, so the arms still get a current value while steering is
  // suspended.
  curAngleVelocity = movement->angleVelocity;
  if (bToIdle) return;
  float h = rf::Joystick::GetAxis(rf::Joystick::kHorizontal);
  float v = rf::Joystick::GetAxis(rf::Joystick::kVertical);
  // bRotating is set further down, so the first deflected step still eases upright and turning
  // begins on the next. While turning is allowed, a deflection below the threshold holds the
  // current angle.
  if (!bRotating) {
    movement->UpdateRotate(rf::Time::DeltaTime());  // the step's length inside FixedUpdate
  } else if (std::fabs(h) >= kTurnThreshold || std::fabs(v) >= kTurnThreshold) {
    movement->RotateAngle(std::atan2(v, h) * rf::kRadToDeg);
  }
  if (h != 0 || v != 0) {
    if (!bMoving) {
      bMoving = true;
      bRotating = true;
    }
    // Thresholds apply per axis, not to the stick's length: (0.2, 0.2) does not move the body
    // although its length is about 0.28.
    if (std::fabs(h) >= kMoveThreshold || std::fabs(v) >= kMoveThreshold) movement->Move({h, v});
  } else if (bMoving) {
    // Clearing bMoving makes the stop happen once per release; otherwise an idle stick would
    // cancel outside pushes on every step.
    bMoving = false;
    bRotating = false;
    movement->ResetVelocity();
  }
}

void PlayerControl::Freeze() {
  // Start may not have filled movement yet, so the component is looked up in that case.
  if (movement)
    movement->SetEnabled(false);
  else if (auto* m = Owner()->GetComponent<Movement>())
    m->SetEnabled(false);
  SetEnabled(false);
}

void PlayerControl::UnFreeze() {
  if (auto* m = Owner()->GetComponent<Movement>()) m->SetEnabled(true);
  SetEnabled(true);
}

void PlayerControl::CheckToIdle() {
  // A repeated call during an uprighting is ignored, so only one routine is started for it.
  if (bToIdle || !movement) return;
  bToIdle = true;
  rf::Ref<PlayerControl> self(this);
  movement->UpdateRotateFast([self] {
    if (self) self->DoneToIdle();
  });
}

void PlayerControl::UpSpeed(float ratio) {
  fValueSpeed += fValueSpeed * ratio / 100;
  ApplySpeed();
}

void PlayerControl::UpBoosterSpeed() {
  if (GameData::GetBeforeUP(UPGRADE_TYPE::SPEED)) fValueSpeed += fValueSpeed * kBoosterPercent / 100;
  ApplySpeed();
}

void PlayerControl::Rotate(float h1) {
  if (!movement) return;
  if (h1 == 0) {
    smoothness = 0;
    timer = durationRotate;
    return;
  }
  bool left = h1 > 0;
  if (left != toLeft) {
    smoothness = 0;
    toLeft = left;
    // A reversal drops the old spin, so the new torque does not have to work against it.
    if (movement->rg2d) movement->rg2d->SetAngularVelocity(0);
  }
  if (smoothness < 1) smoothness += 0.5f;
  timer -= 0.01f;
  // With 0.5 refilled by a zero input and 0.01 taken per call, torque lasts for about 49 calls.
  if (timer > 0) movement->Rotate(toLeft ? smoothness : -smoothness);
}

}  // namespace game
