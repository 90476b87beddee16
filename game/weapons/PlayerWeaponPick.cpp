/*
 * Picks which of the player's hands an offered weapon should go to, draws a line with two end
 * markers between them, and drags the hand over when asked. Show stores the target, the hand end
 * and the hand body, Update redraws from these each frame, and Pick hands them to the Pull
 * routine. The two hand states must be filled in from outside first, which each player hand
 * trigger does in its Start. Hide leaves the stored target and hand in place, so a pull already
 * under way goes on after the guide disappears.
 */
#include "game/weapons/PlayerWeaponPick.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "game/weapons/AIPickWeapon.h"
#include "game/weapons/CacheWeapon.h"
#include "game/weapons/PlayerButtonConnect.h"
#include "game/weapons/TriggerWPStatus.h"

namespace game {
namespace {

rf::ShapeRenderer* Marker(rf::Object* parent, const char* name) {
  rf::Object* o = parent->CreateChild(name);
  auto* s = o->AddComponent<rf::ShapeRenderer>();
  s->SetFrameCallsNeeded(false);
  s->shape = rf::ShapeKind::Circle;
  s->size = {0.45f, 0.45f};
  s->color = rf::Color::Rgb(0xffe27a, 150);
  s->outlineWidth = 0.05f;
  s->outlineColor = rf::Color::Rgb(0xfff6d0, 230);
  s->sortingLayer = "Effects";
  return s;
}

// Prefers the physics body's position, falls back to the object's own when it has no body, and
// gives the origin for null.
rf::Vec2 BodyPosition(rf::Object* o) {
  auto* body = o ? o->GetComponent<rf::Rigidbody>() : nullptr;
  return body ? body->Position() : (o ? o->Position() : rf::Vec2{});
}

}  // namespace

void PlayerWeaponPick::Awake() {
  if (!instance) instance.Reset(this);
  rf::Object* guide = Owner()->CreateChild("WeaponPickGuide");
  line = guide->AddComponent<rf::LineRenderer>();
  line->SetFrameCallsNeeded(false);
  line->width = 0.08f;
  line->color = rf::Color::Rgb(0xffe27a, 170);
  line->sortingLayer = "Effects";
  line->points = {{}, {}};
  circleA = Marker(guide, "circleA");
  cirlceB = Marker(guide, "cirlceB");
  Hide();
}

void PlayerWeaponPick::OnDestroy() {
  // A later instance that never became the singleton must not clear the first one's registration.
  if (instance.Get() == this) instance.Reset(nullptr);
}

void PlayerWeaponPick::SetVisible(bool visible) {
  // Both markers are children of the line's object, so this one switch covers the whole guide.
  if (line) line->Owner()->SetActive(visible);
}

void PlayerWeaponPick::Show(rf::Object* t, CacheWeapon* current) {
  if (!t) return;
  target.Reset(t);
  currentCacheWP = current;
  bShow = true;
  bSwap = false;
  rf::Vec2 at = t->Position();
  bool rightFree = statusRight && !statusRight->bPicked;
  bool leftFree = statusLeft && !statusLeft->bPicked;
  auto distance = [&](TriggerWPStatus* s) {
    // A hand with no state or body counts as 1e9 units away, so it loses to a real one.
    return s && s->parentOfRg ? rf::Vec2::Distance(BodyPosition(s->parentOfRg), at) : 1e9f;
  };
  TriggerWPStatus* chosen = nullptr;
  if (rightFree != leftFree) {
    chosen = rightFree ? statusRight : statusLeft;
  } else {
    // Reached when both hands are free or neither is. The nearer hand wins and a tie goes to the
    // right: left 2 and right 3 units away gives left. With exactly one hand free, that hand is
    // taken whatever the distance.
    chosen = distance(statusLeft) < distance(statusRight) ? statusLeft : statusRight;
    bSwap = !rightFree;  // both full
  }
  start.Reset(chosen ? chosen->parentOfRg : nullptr);
  currentRg2d = chosen && chosen->parentOfRg ? chosen->parentOfRg->GetComponent<rf::Rigidbody>() : nullptr;
  SetVisible(true);
  if (!playerButtonConnect && Owner()->GetScene()) {
    std::vector<PlayerButtonConnect*> found;
    Owner()->GetScene()->FindComponents<PlayerButtonConnect>(found);
    if (!found.empty()) playerButtonConnect = found.front();
  }
  if (playerButtonConnect) playerButtonConnect->ShowButtonWeapon();
}

void PlayerWeaponPick::Hide() {
  bShow = false;
  SetVisible(false);
  if (resetPlayer) resetPlayer();
  if (playerButtonConnect) playerButtonConnect->HideButtonWeapon();
}

void PlayerWeaponPick::Update() {
  if (!bShow) return;
  // With no usable hand, start is empty and the guide closes here on the next update. The same
  // happens once somebody holds the weapon.
  if (!target || !start || (currentCacheWP && currentCacheWP->bPicked)) {
    Hide();
    return;
  }
  rf::Vec2 a = start->Position();
  rf::Vec2 b = target->Position();
  if (line) line->points = {a, b};
  if (circleA) circleA->Owner()->SetPosition(a);
  if (cirlceB) cirlceB->Owner()->SetPosition(b);
}

void PlayerWeaponPick::Pick() {
  if (!target || !currentRg2d) return;
  if (bSwap) {
    TriggerWPStatus* chosen = nullptr;
    // The hand state was not stored by Show, so it is found again through the body it shares with
    // currentRg2d.
    for (TriggerWPStatus* s : {statusLeft, statusRight}) {
      if (s && s->parentOfRg == currentRg2d->Owner()) chosen = s;
    }
    if (chosen) chosen->DropWeapon();
    bSwap = false;
  }
  StopAllRoutines();
  StartRoutine(Pull(target));
}

rf::Routine PlayerWeaponPick::Pull(rf::Ref<rf::Object> weapon) {
  bPulling = true;
  rf::Ref<rf::Rigidbody> hand(currentRg2d);
  CacheWeapon* offered = currentCacheWP;
  rf::Ref<CacheWeapon> offeredRef(offered);
  // Ends when the weapon or the hand is gone, or when the weapon is marked as held. Each frame
  // moves the hand at most kPullSpeed times the frame time, so 0.02 s allows 1 unit.
  while (weapon && hand && !(offeredRef && offeredRef->bPicked)) {
    hand->MovePosition(
        AIPickWeapon::StepToward(hand->Position(), weapon->Position(), kPullSpeed * rf::Time::DeltaTime()));
    co_await rf::NextFrame{};
  }
  bPulling = false;
}

}  // namespace game
