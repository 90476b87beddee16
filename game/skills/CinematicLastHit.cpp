#include "game/skills/CinematicLastHit.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/battle/CameraControl.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/RgContainer.h"
#include "game/shell/EventDispatcher.h"

namespace game {

void CinematicLastHit::Awake() { instance.Reset(this); }

void CinematicLastHit::LastHit(rf::Object* t, int) {
  target.Reset(t);
  EventDispatcher::Post(EventID::SlowMotion, EventParam("T"));
  if (CameraControl* camera = CameraControl::Instance()) camera->LastHitTarget(t);
  bCooldowned = false;
}

void CinematicLastHit::Update() {
  if (bCooldowned) return;
  durationCd -= rf::Time::UnscaledDeltaTime();
  if (durationCd > 0) return;
  bCooldowned = true;
  EventDispatcher::Post(EventID::SlowMotion, EventParam("F"));
  if (rf::Object* t = target.Get()) {
    if (auto* container = t->GetComponentInParent<RgContainer>()) container->DealthNormal();
  }
  if (!bPowing) EventDispatcher::Post(EventID::OnEndGame, EventParam("W"));
}

void CinematicLastHit::EndLastHit() {
  bPowing = false;
  if (auto* control = Owner()->GetComponent<PlayerControl>()) control->UnFreeze();
}

}  // namespace game
