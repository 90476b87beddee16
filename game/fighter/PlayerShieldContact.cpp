/*
 * Raises the player's shield when the item switchboard calls, and lowers it after the given time.
 * BadLogic::bShield carries the effect; the bubble is only its picture, created on first use and
 * then reused.
 */
#include "game/fighter/PlayerShieldContact.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/PlayerShield.h"
#include "game/fighter/PropertisContact.h"
#include "game/shell/TaskUtil.h"

namespace game {

void PlayerShieldContact::Start() {
  tBody = Owner()->ChildCount() > 0 ? Owner()->Child(0) : nullptr;
  bActive = false;
  if (PropertisContact* contact = PropertisContact::Instance()) {  // none in a bare arena
    rf::Ref<PlayerShieldContact> self(this);
    onActiveShield_ = contact->RegisterActiveShield([self](float duration) {
      if (self) self->ActiveShield(duration);
    });
  }
  BadLogic::bShield = false;
}

void PlayerShieldContact::CreateShield() {
  rf::Object* shield = rf::Templates::Instantiate(path, Owner());
  if (!shield) return;
  // Centred on the fighter's first child, or on the fighter's own origin if it has no child.
  shield->SetLocalPosition(tBody ? tBody->LocalPosition() : rf::Vec2{});
  pShield = shield->GetComponent<PlayerShield>();
}

void PlayerShieldContact::ActiveShield(float duration) {
  if (!pShield) CreateShield();
  // Set whether or not a bubble could be created, so the protection does not depend on the
  // template.
  BadLogic::bShield = true;
  bActive = true;
  if (pShield) pShield->ActiveShield(true);
  TaskUtil::ScheduleWithTimeScale(
      this,
      [this] {
        bActive = false;
        if (pShield) pShield->ActiveShield(false);
        BadLogic::bShield = false;
      },
      duration);
}

}  // namespace game
