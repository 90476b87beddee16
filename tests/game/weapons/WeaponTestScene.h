#pragma once
// Shared pieces of the weapon tests: the practice arena with its fighters, a fighter's hand
// trigger, a weapon put into a hand by contact, and crafted clashes.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/CacheCollision.h"
#include "game/fighter/FighterEnums.h"
#include "game/fighter/RgContainer.h"
#include "game/weapons/TriggerWeapon.h"
#include "game/weapons/WeaponControl.h"
#include "game/weapons/WeaponManager.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace weapon_test {

class WeaponTest : public fighter_test::FighterTest {
 protected:
  // The arena with bare-handed fighters, hands free (the first block is over).
  void BuildBareArena(int enemies = 1) {
    BuildArena(game::CharacterID::C5, game::CharacterID::C12, enemies);
    Seconds(0.4);
  }

  static game::TriggerWeapon* Hand(rf::Object* fighter, bool left) {
    rf::Object* part = PartOf(fighter, left ? game::BodyID::HandL : game::BodyID::HandR);
    rf::Object* trigger = part ? part->FindChild("TriggerWeapon") : nullptr;
    return trigger ? trigger->GetComponent<game::TriggerWeapon>() : nullptr;
  }

  // A weapon spawned by the manager (the first of the request).
  static rf::Object* Spawn(game::WeaponID id, rf::Object* beside, bool forPlayer) {
    game::WeaponManager* manager = game::WeaponManager::Instance();
    if (!manager) return nullptr;
    manager->SpawnWeapon(beside, id, forPlayer);
    return manager->lastWeapons[0].Get();
  }

  // Puts the weapon on the hand's catch circle and lets physics make the grab. The catch
  // circles of a fighter's two hands overlap, so the other hand is held back meanwhile.
  static bool GrabByContact(rf::Object* weapon, game::TriggerWeapon* hand, int maxSteps = 10) {
    auto* control = weapon->GetComponent<game::WeaponControl>();
    std::vector<game::TriggerWeapon*> hands;
    hand->Owner()
        ->GetComponentInParent<game::RgContainer>()
        ->Owner()
        ->GetComponentsInChildren<game::TriggerWeapon>(hands, true);
    std::vector<std::pair<game::TriggerWeapon*, bool>> held;
    for (game::TriggerWeapon* other : hands) {
      if (other == hand) continue;
      held.emplace_back(other, other->blocked);
      other->blocked = true;
    }
    for (int i = 0; i < maxSteps && !control->bPicked; ++i) {
      rf::Vec2 grip = hand->Owner()->Parent()->TransformPoint(hand->GripLocalPosition());
      weapon->SetPosition(grip + rf::Vec2{0, -0.3f});
      Steps(1);
    }
    for (auto& [other, blocked] : held) other->blocked = blocked;
    return control->bPicked && weapon->Parent() == hand->Owner()->Parent();
  }

  // Grabbed and welded in.
  static bool GrabAndWeld(rf::Object* weapon, game::TriggerWeapon* hand) {
    if (!GrabByContact(weapon, hand)) return false;
    auto* control = weapon->GetComponent<game::WeaponControl>();
    for (int i = 0; i < 120 && !control->bReady; ++i) Frames(1);
    Frames(1);
    return control->bReady;
  }

  // What the weapon is told when it starts touching `other` (whose body carries the tag).
  static rf::Collision Contact(rf::Object* other) {
    rf::Collision c;
    c.object = other;
    c.rigidbody = other->GetComponent<rf::Rigidbody>();
    c.contactCount = 1;
    c.contacts[0].point = other->Position();
    return c;
  }
};

}  // namespace weapon_test
