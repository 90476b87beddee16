/*
 * Runs an enemy through a loop of approach and pause. Each frame it moves toward a point above its
 * target, and on coming within range it sets toIdle, which holds it until the pause routine or the
 * end of a spin sweep clears it. A weapon ping borrows the same player reference for a trip, and
 * Done_PingWeapon puts the cached fighter back. Warm-up, trips and grabs each hold the approach
 * back.
 */
#include "game/ai/AIMovement.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/ai/AInguvkl.h"
#include "game/ai/TriggerObject.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/Movement.h"
#include "game/fighter/WeaponPlayerCantro.h"
#include "game/weapons/AIPickWeaponManager.h"

namespace game {

namespace {

float AngleOf(rf::Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / 3.14159265f; }

}  // namespace

void AIMovement::Start() {
  MODE mode = AIContainer::BattleMode();
  config = AIContainer::ForMode(mode);
  if (AIContainer::Spins(mode)) CreateAI();
  delayMove = config[0];
  attackHead = config[1];
  // All four profiles hold 1 here, so the branch that switches the weapon manager off needs a
  // profile with another value.
  if (config[2] == 1) {
    hearsPings_ = true;
    Listen(true);
  } else if (auto* man = Owner()->GetComponent<AIPickWeaponManager>()) {
    man->SetEnabled(false);
  }
  bWarmUp = true;
  movement = Owner()->GetComponent<Movement>();
  // The most recently started enemy is what the player's weapon swings at (when the player's
  // fighter carries a swing; an arena without a player has none).
  if (WeaponPlayerCantro* swing = WeaponPlayerCantro::Instance()) swing->target.Reset(Owner());
  // The detour component gets this steering so that it can switch it off and on again.
  if (!Owner()->GetComponent<TriggerObject>()) Owner()->AddComponent<TriggerObject>()->Setup(this, movement);
  started_ = true;
}

void AIMovement::CreateAI() {
  if (ainguvkl) return;
  if (!rf::Templates::Exists(AInguvkl::kTemplate)) AInguvkl::RegisterTemplate();
  rf::Scene* scene = Owner()->GetScene();
  rf::Object* driver = scene ? rf::Templates::InstantiateInScene(AInguvkl::kTemplate, *scene)
                             : rf::Templates::Instantiate(AInguvkl::kTemplate);
  if (!driver) return;
  driver->SetPosition({0, 0});
  ainguvkl.Reset(driver->GetComponent<AInguvkl>());
}

void AIMovement::Listen(bool on) {
  // A repeated call changes nothing, so OnDisable followed by OnDestroy disconnects once and a
  // second enable does not subscribe twice.
  if (!hearsPings_ || on == listening_) return;
  if (on) {
    pingConnection_ = EventDispatcher::Listen(EventID::PingWeapon,
                                              [this](const EventParam& p) { PingWeapon(p.ObjectValue()); });
  } else {
    pingConnection_.Disconnect();
  }
  listening_ = on;
}

// The hazard detour switches the steering off for a while; it must hear pings again after.
void AIMovement::OnEnable() {
  if (started_) Listen(true);
}

void AIMovement::OnDisable() { Listen(false); }

void AIMovement::OnDestroy() {
  Listen(false);
  // The driver is an object of its own that holds a callback into this component, so it has to go
  // too.
  if (AInguvkl* driver = ainguvkl.Get()) rf::Object::Destroy(driver->Owner());
}

void AIMovement::Update() {
  // No search during a trip: player then means the weapon, and an empty reference must reach
  // UpdateTrip to end the trip.
  if (!player && !bPing && Owner()->GetScene()) {
    if (rf::Object* found = Owner()->GetScene()->FindWithTag("Player")) {
      player.Reset(found);
      tCachePlayer.Reset(found);
    }
  }
  // A weapon trip runs on its own, warm-up included: an enemy may fetch its weapon before the
  // fight starts.
  if (bPing) UpdateTrip();
  if (bWarmUp) {
    if (!BadLogic::bReady) {
      if (movement && !bPickWeapon && !bPing) movement->UpdateRotate(rf::Time::DeltaTime());
      return;
    }
    bWarmUp = false;
  }
  if (bPing || bPickWeapon || !movement) return;

  if (PlayerLogic::bAvailaible && !toIdle && player) {
    MoveTarget(false);
    // Measured to the player itself, not to the raised aim point. In Nightmare the aim is 2 above,
    // so with a range of 3 an enemy hovering there still counts as arrived.
    if (tCenter && rf::Vec2::Distance(player->Position(), tCenter->Position()) <= range) {
      toIdle = true;
      // Clearing this makes the block below start a new sweep in the same frame, which then runs
      // through the pause.
      bRotate = false;
      StartRoutine(ResetAfter(delayMove));
    }
    if (AInguvkl* driver = ainguvkl.Get()) {
      bRotating = true;
      if (!bRotate) {
        driver->RotateLeft([this] { RotateDone(); });
        bRotate = true;
      }
      movement->RotateAngle(AngleOf(driver->joyPos));
      return;
    }
  }
  movement->UpdateRotate(rf::Time::DeltaTime());
}

void AIMovement::MoveTarget(bool bAngle) {
  if (!player || !tCenter || !movement) return;
  rf::Vec2 aim = player->Position() + rf::Vec2{0, attackHead};
  rf::Vec2 d = aim - tCenter->Position();
  float length = d.Length();
  // On top of the aim point there is no direction, and dividing by the length would fail.
  // Otherwise d has length 1: an aim 3 right and 4 up gives (0.6, 0.8).
  if (length <= 1e-5f) return;
  d = d * (1 / length);
  movement->Move(d);
  if (bAngle) movement->RotateAngle(AngleOf(d));
}

rf::Routine AIMovement::ResetAfter(float seconds) {
  // Real time: slow motion does not stretch the pause.
  co_await rf::WaitForSecondsRealtime{seconds};
  Reset();
}

void AIMovement::Reset() {
  // While a sweep is followed, RotateDone ends the pause instead. At one degree a frame and 60
  // frames a second a sweep takes about 6 seconds, longer than the 4 second pause of Hard.
  if (!bRotating) toIdle = false;
}

void AIMovement::RotateDone() {
  toIdle = false;
  bRotating = false;
}

void AIMovement::PingWeapon(rf::Object* t) {
  if (!t || bPing || bPickWeapon) return;
  if (AIPickWPMan && !AIPickWPMan->CheckAI()) return;
  bPing = true;
  ++countWpUser;
  bOnlyPick = countWpUser < 3;  // the first two trips are short ones
  if (AIPickWPMan) AIPickWPMan->GoPickNow(t);
  player.Reset(t);
  rf::Log::Info(Owner()->Name() + " PingWeapon +");
  tripTimer_ = 0;
}

void AIMovement::UpdateTrip() {
  // A weapon gone from the scene cannot be reached: the trip ends instead of flying forever.
  if (!player) {
    Done_PingWeapon();
    return;
  }
  MoveTarget(true);
  if (bOnlyPick) {
    // The timer runs at double speed, so the limit of 4 is reached after 2 seconds of game time,
    // whether or not the weapon was reached.
    tripTimer_ += rf::Time::DeltaTime() * 2;
    if (tripTimer_ >= kShortTripEnd) Done_PingWeapon();
  } else if (tCenter && rf::Vec2::Distance(player->Position(), tCenter->Position()) <= range) {
    Done_PingWeapon();
  }
}

void AIMovement::StopTrip() { tripTimer_ = 0; }

void AIMovement::Done_PingWeapon() {
  StopTrip();
  bPing = false;
  // If no fighter was cached yet this leaves player empty, and Update searches by tag again.
  player = tCachePlayer;
  if (AIPickWPMan) AIPickWPMan->PickDone();
}

void AIMovement::PickWeapon() {
  rf::Log::Info(Owner()->Name() + " PickWeapon?");
  bPickWeapon = true;
  if (bPing) Done_PingWeapon();
  if (movement) {
    movement->UpdateRotateFast([this] { PickDone(); });
  } else {
    // Without a Movement nobody would call back, and bPickWeapon would stay set and block Update
    // for good.
    PickDone();
  }
}

void AIMovement::PickDone() {
  bPickWeapon = false;
  if (bOnlyPick) {
    bOnlyPick = false;
    StopTrip();
    Done_PingWeapon();
  }
}

void AIMovement::RegisterAIPickWeapon(AIPickWeapon* AI) {
  if (!AIPickWPMan) {
    AIPickWPMan = Owner()->GetComponent<AIPickWeaponManager>();
    if (!AIPickWPMan) AIPickWPMan = Owner()->AddComponent<AIPickWeaponManager>();
  }
  AIPickWPMan->AddAI(AI);
}

}  // namespace game
