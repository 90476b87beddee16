/*
 * Takes a weapon through its life: lying loose, turning into a hand, welded and striking, then
 * dropped and righting itself. PickWeapon parents it to the hand and starts WeldIn, which turns it
 * to the hand's line before FinishWeld makes it dynamic and sets bReady. Clashes count only from
 * then on, adding to countDame until CheckDrop calls for Drop. Drop undoes the grab and starts
 * SpinUpright, whose end blocks the old hand and lets the weapon be offered again. The two
 * routines must not overlap, so each change of state stops the one still running.
 */
#include "game/weapons/WeaponControl.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "game/data/ContentRecords.h"
#include "game/data/WeaponData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/CacheAttack.h"
#include "game/fighter/CacheCollision.h"
#include "game/fighter/DamageUnit.h"
#include "game/fighter/FighterLayers.h"
#include "game/fighter/StatusDefence.h"
#include "game/shell/AudioManager.h"
#include "game/shell/TaskUtil.h"
#include "game/weapons/CacheCollisionWeapon.h"
#include "game/weapons/CacheWeapon.h"
#include "game/weapons/TriggerWPStatus.h"
#include "game/weapons/TriggerWeapon.h"
#include "game/weapons/WeaponClash.h"
#include "game/weapons/WeaponConnect.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/WeaponPick.h"

namespace game {
namespace {

// Degrees in (-180, 180].
float Wrap(float degrees) {
  // The remainder keeps the sign of its input, so both ends need a correction: 270 becomes -90,
  // and -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

void WeaponControl::SetLayerRecursive(rf::Object* root, int layer) {
  // A negative layer leaves the whole subtree as it was.
  if (!root || layer < 0) return;
  root->SetLayer(layer);
  for (const auto& child : root->Children()) SetLayerRecursive(child.get(), layer);
}

void WeaponControl::Awake() {
  FighterLayers::Ensure();
  layerDefault = rf::PhysicsLayers::Define("WeaponIdle");
  cacheWP = Owner()->GetComponent<CacheWeapon>();
  if (!cacheWP) cacheWP = Owner()->AddComponent<CacheWeapon>();
  _collider = Owner()->FindChild("Collider");
  SetLayerRecursive(_collider, layerDefault);
  bPicked = false;
  cacheWP->bPicked = false;
  if (!fixedJoint2D) fixedJoint2D = Owner()->GetComponent<rf::FixedJoint>();
  // Off until FinishWeld, so a loose weapon is tied to nothing.
  if (fixedJoint2D) fixedJoint2D->SetEnabled(false);
  if (!cacheAT) cacheAT = Owner()->GetComponent<CacheAttack>();
  if (!cacheAT) cacheAT = Owner()->AddComponent<CacheAttack>();
  cacheCollision = Owner()->AddComponent<CacheCollision>();
  rf::Ref<WeaponControl> self(this);
  cacheCollision->onCollision = [self](rf::Vec2 dir) {
    if (self) self->OnAttack(dir);
  };
  Owner()->AddComponent<CacheCollisionWeapon>()->RagdollCantro = _ragdollCantro;
  Owner()->SetTag("Weapon");
  if (!wConnect) wConnect = Owner()->GetComponentInChildren<WeaponConnect>(true);
  // The empty anti-tag means the head has no opposing weapon to clash with while loose.
  if (wConnect) wConnect->ChangeLayer(layerDefault, "Weapon", "");
  if (weaponID != WeaponID::None) ATKBonus = Weapon::Load(weaponID).ATKBonus;
  rg2d = Owner()->GetComponent<rf::Rigidbody>();
  Idle();
  std::vector<rf::ShapeRenderer*> shapes;
  Owner()->GetComponentsInChildren<rf::ShapeRenderer>(shapes, true);
  // Remembers each shape's own drawing order, because a grab overwrites it and Drop has to put it
  // back.
  for (rf::ShapeRenderer* shape : shapes) art_.push_back({shape, shape->sortingLayer, shape->orderInLayer});
}

void WeaponControl::Start() {
  rf::Ref<WeaponControl> self(this);
  if (cacheAT) {
    cacheAT->onAttack = [self](rf::Vec2 dir) {
      if (self) self->OnAttack(dir);
    };
  }
  rg2d = Owner()->GetComponent<rf::Rigidbody>();
  layerP = rf::PhysicsLayers::Define(tagPrefixofP);
  layerE = rf::PhysicsLayers::Define(tagPrefixofE);
  _BreakWeapon = EventDispatcher::Listen(EventID::BreakWeapon, [self](const EventParam&) {
    if (self) self->BreakWeapon();
  });
}

void WeaponControl::Idle() {
  if (rg2d) rg2d->SetFixedRotation(true);
}

void WeaponControl::SetSide(const std::string& tag, int layer, const std::string& antiTag) {
  Owner()->SetTag(tag);
  SetLayerRecursive(_collider, layer);
  AntiTag = antiTag;
  if (wConnect) wConnect->ChangeLayer(layer, tag, antiTag);
}

void WeaponControl::PickWeapon(TriggerWeapon* trigger) {
  // The weapon is parented to the trigger's parent, so a trigger without one cannot take it.
  if (!trigger || !trigger->Owner()->Parent()) return;
  rf::Object* hand = trigger->Owner()->Parent();
  // 1. Taken: no more pings, strikes again, kinematic while it turns into the hand.
  if (cacheWP && cacheWP->stopPing) cacheWP->stopPing();
  if (cacheAT) cacheAT->hited = false;
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayPickWP();  // none only while a scene is built
  if (dropping_) {
    // The rest of that routine would freeze whichever hand is stored in freezeTriggerWeapon, which
    // from here on is the new holder's.
    StopRoutine(dropSpin_);
    dropping_ = false;
  }
  // Clashes are ignored until the weld is finished, even though bPicked is already true.
  bReady = false;
  statusDefence = trigger->statusDefence;
  rf::Ref<TriggerWeapon> holder(trigger);
  freezeTriggerWeapon = [holder] {
    if (holder) holder->Freeze();
  };
  if (rg2d) {
    rg2d->SetFixedRotation(false);
    rg2d->SetBodyType(rf::RigidbodyType::Kinematic);
    rg2d->SetVelocity({});
    rg2d->SetAngularVelocity(0);
  }
  bPicked = true;
  if (cacheWP) cacheWP->bPicked = true;
  // 2. The hand's attack plus the weapon's bonus.
  if (cacheAT) {
    // If the hand has not found its attack yet, the bonus is applied to a base of 0.
    cacheAT->ATK = DamageUnit::WP_ATKBonus(trigger->cacheAttack ? trigger->cacheAttack->ATK : 0, ATKBonus);
    if (trigger->cacheAttack) cacheAT->tBodyT = trigger->cacheAttack->tBodyT;
    if (wConnect) wConnect->PickWP(cacheAT);
  }
  // 3. Under the hand, at the grip; the holder's parts and the weapon never touch.
  auto* handBody = hand->GetComponent<rf::Rigidbody>();
  // The joint gets its partner while still disabled and is switched on only after the turn.
  if (fixedJoint2D) fixedJoint2D->SetConnectedBody(handBody);
  rf::Vec2 grip = trigger->GripLocalPosition();
  Owner()->SetParent(hand, false);
  Owner()->SetLocalPosition(grip);
  if (handBody) {
    if (rg2d) rg2d->SetCollisionGroup(handBody->CollisionGroup());
    if (wConnect) wConnect->SetCollisionGroup(handBody->CollisionGroup());
  }
  _ragdollCantro = trigger->GetRagdollCantro();
  // 4. Mirrored in a left hand, turned a quarter toward the hand.
  float s = std::fabs(Owner()->LocalScale().x);
  // The absolute value stops a mirror left by an earlier grab from flipping back: -1 and 1 both
  // give -1 in a left hand and 1 in a right one.
  Owner()->SetLocalScale({trigger->bLeft ? -s : s, s});
  Owner()->SetLocalRotation(trigger->bLeft ? -90.0f : 90.0f);
  // Drawn with the hand, just in front of it.
  if (auto* handArt = hand->GetComponentInChildren<rf::ShapeRenderer>()) {
    for (const ArtOrder& a : art_) {
      a.shape->sortingLayer = handArt->sortingLayer;
      // Keeps the shapes' order among themselves. With the hand at 5 and shapes at 2 and 3, they
      // are drawn at 6 and 7.
      a.shape->orderInLayer = handArt->orderInLayer + 1 + (a.order - (art_.empty() ? 0 : art_.front().order));
    }
  }
  // 5. The holder's side.
  classChar = trigger->classChar;
  if (classChar == ClassChar::Player)
    SetSide(tagPrefixofP, layerP, tagPrefixofE);
  else
    SetSide(tagPrefixofE, layerE, tagPrefixofP);
  // 6.
  if (trigger->status) {
    rf::Ref<WeaponControl> self(this);
    trigger->status->RegisterDrop([self] {
      if (self) self->CallDrop();
    });
  }
  // Must follow the change of classChar, which decides where the thresholds come from.
  TakeRatioDrop();
  // 7.
  if (weldingIn_) StopRoutine(weldIn_);
  weldIn_ = StartRoutine(WeldIn(grip));
}

rf::Routine WeaponControl::WeldIn(rf::Vec2 gripLocal) {
  weldingIn_ = true;
  while (true) {
    // Turns the local angle from 90 or -90 toward 0. Wrapping first matters because an angle read
    // back as 270 would otherwise take the long way round.
    float angle =
        rf::MoveTowards(Wrap(Owner()->LocalRotation()), 0, kTurnDegreesPerSecond * rf::Time::DeltaTime());
    Owner()->SetLocalRotation(angle);
    // Repeated each frame so that the weapon stays on the grip while the hand moves.
    Owner()->SetLocalPosition(gripLocal);
    if (angle == 0) break;
    co_await rf::NextFrame{};
  }
  FinishWeld();
  rf::Log::Info("ConnectHand Done !");
  weldingIn_ = false;
  // The chained head is woken one frame after the root is welded, so its links start from a weapon
  // already in place.
  co_await rf::NextFrame{};
  if (cacheAT) cacheAT->hited = false;
  if (wConnect) wConnect->WeaponReady(classChar);
}

void WeaponControl::FinishWeld() {
  if (rg2d) rg2d->SetBodyType(rf::RigidbodyType::Dynamic);
  if (fixedJoint2D) fixedJoint2D->SetEnabled(true);
  bReady = true;
}

void WeaponControl::OnAttack(rf::Vec2 dir) {
  // Reversed on purpose: callers pass the direction toward what was hit, and the weapon and its
  // holder are thrown back from it.
  if (rg2d) rg2d->AddForce(-dir * kPushForce);
  if (_ragdollCantro) _ragdollCantro(-dir, true);
}

void WeaponControl::TakeRatioDrop() {
  if (classChar == ClassChar::Player) {
    // A hair over so that 0.6 x 10 in floats is still 6.
    for (size_t k = 0; k < 3; ++k) dameCountDrop[k] = static_cast<int>(std::floor(ratioDrop[k] * 10 + 1e-4f));
  } else {
    WeaponManager* manager = WeaponManager::Instance();  // none in a bare arena: the lowest thresholds
    dameCountDrop = manager ? manager->EnemyRatioDrop : std::array<int, 3>{1, 1, 1};
  }
}

bool WeaponControl::CheckDrop() {
  int strength = statusDefence ? statusDefence->iStrength : 0;
  size_t level = strength < 2 ? 0 : (strength == 2 ? 1 : 2);
  // The halving drops the remainder. With a threshold of 3 the count must reach 6, which takes six
  // striking parts or three weapons. Strength below 2 uses the first threshold, 2 the second and
  // anything higher the third.
  if (countDame / 2 >= dameCountDrop[level]) {
    countDame = 0;
    return true;
  }
  return false;
}

void WeaponControl::OnCollisionEnter(const rf::Collision& collision) {
  if (contactsOff_) return;
  // 1. The battle is over: weapons stop reacting for good.
  if (PlayerLogic::bEndWeapon) {
    contactsOff_ = true;
    return;
  }
  // 2.
  if (!bPicked || !statusDefence || !cacheCollision || cacheCollision->collisioned || !bReady) return;
  // 3. Only the other side's striking parts and weapons; a finished part leaves the flag set:
  // this weapon clashes no more.
  std::optional<WeaponClash> clash = ReadClash(collision, *Owner(), AntiTag, *cacheCollision);
  if (!clash) return;
  // The recoil comes before the drop check, since Drop clears the weapon's velocity for its toss.
  OnAttack(clash->normal);
  // 4. A striking part counts one, a weapon two; only the player's weapon pushes the other one.
  ApplyClash(*clash, classChar, kBodyClashPush);
  countDame += clash->body ? 1 : 2;
  if (CheckDrop()) Drop();
  ResetClashLater(this, *cacheCollision, kClashResetSeconds);
}

void WeaponControl::Drop() {
  // 1. Loose again.
  float s = std::fabs(Owner()->LocalScale().x);
  // Removes the left-hand mirror before the weapon leaves the hand. It is set again after
  // detaching, because keeping the world pose can change the local scale.
  Owner()->SetLocalScale({s, s});
  statusDefence = nullptr;
  rf::Log::Info("WeaponControl Drop Weapon");
  bPicked = false;
  if (cacheWP) cacheWP->bPicked = false;
  countDame = 0;
  if (fixedJoint2D) fixedJoint2D->SetEnabled(false);
  SetSide("Weapon", layerDefault, "");
  // Marks the strike as spent so a loose weapon does no damage, until the next grab clears it.
  if (cacheAT) cacheAT->hited = true;
  Owner()->SetParent(nullptr, true);
  Owner()->SetLocalScale({s, s});
  if (rg2d) rg2d->SetCollisionGroup(0);
  if (wConnect) wConnect->SetCollisionGroup(0);
  for (const ArtOrder& a : art_) {
    a.shape->sortingLayer = a.layer;
    a.shape->orderInLayer = a.order;
  }
  // 2. Dropped while turning into the hand.
  if (weldingIn_) {
    // Left running, WeldIn would switch the joint back on and wake the head of a weapon nobody
    // holds.
    StopRoutine(weldIn_);
    weldingIn_ = false;
    bReady = true;
  }
  if (rg2d) rg2d->SetBodyType(rf::RigidbodyType::Dynamic);
  // 3.
  if (wConnect) wConnect->Sleep();
  // 4. A toss upward.
  if (rg2d) {
    rg2d->SetVelocity({});
    rg2d->SetAngularVelocity(0);
    rg2d->AddForce({0, kDropLift});
  }
  // 5.
  if (dropping_) StopRoutine(dropSpin_);
  dropSpin_ = StartRoutine(SpinUpright());
}

rf::Routine WeaponControl::SpinUpright() {
  dropping_ = true;
  double start = rf::Time::GameTime();
  while (true) {
    float angle = Wrap(Owner()->Rotation());
    // The time limit ends the turn even if the angle has not reached 0 by then.
    if (angle == 0 || rf::Time::GameTime() - start >= kDropSpinSeconds) break;
    // Spin from physics is cleared each frame so that only this routine turns the weapon.
    if (rg2d) rg2d->SetAngularVelocity(0);
    Owner()->SetRotation(rf::MoveTowards(angle, 0, kTurnDegreesPerSecond * rf::Time::DeltaTime()));
    co_await rf::NextFrame{};
  }
  Idle();
  co_await rf::WaitForSeconds{kDropRestSeconds};
  dropping_ = false;
  // The callback is moved out and cleared before use, so each grab freezes its hand at most once.
  // The hand's own block of 2 or 4.5 s starts only here, after the turn and the rest.
  std::function<void()> freeze = std::move(freezeTriggerWeapon);
  freezeTriggerWeapon = nullptr;
  if (freeze) freeze();
  if (auto* pick = Owner()->GetComponent<WeaponPick>()) pick->Freeze();
  if (cacheWP && cacheWP->resetPing) cacheWP->resetPing();
}

void WeaponControl::BreakWeapon() {
  WeaponData::bWeaponAvailaible = false;
  // A weapon still turning into the hand is not ready yet and stays held.
  if (bPicked && bReady) Drop();
}

}  // namespace game
