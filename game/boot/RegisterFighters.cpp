// The fighters' templates: every hero and enemy, the shield effect and the player's weapon
// sensor.
#include "engine/core/Object.h"
#include "game/ai/AIMovement.h"
#include "game/ai/AIthongminhvkl.h"
#include "game/battle/ObjectHit.h"
#include "game/boot/GameSetup.h"
#include "game/fighter/FighterTemplates.h"
#include "game/skills/CinematicLastHit.h"
#include "game/tutorials/TutorialPow.h"
#include "game/weapons/TriggerWeapon.h"
#include "game/weapons/WeaponPlayerTemplate.h"

namespace game {

void RegisterFighters() {
  // The hooks are plain assignments, so a second call replaces them instead of stacking
  // components.
  FighterTemplates::parts.player = [](rf::Object& root) { root.AddComponent<CinematicLastHit>(); };
  CinematicLastHit::openSkillTutorial = [](CinematicLastHit& cinematic, rf::Object* hud, rf::Object* block) {
    // Reports whether the tutorial was really created, so the caller can tell a null result from
    // an opened one.
    return TutorialPow::Create(hud, block, cinematic) != nullptr;
  };
  FighterTemplates::parts.enemy = [](rf::Object& root, const FighterSpec& spec) {
    root.AddComponent<AIMovement>()->range = spec.range;
    root.AddComponent<AIthongminhvkl>();
  };
  // One sensor type serves both hands and both sides; `left` and `side` tell the copies apart.
  FighterTemplates::parts.hand = [](rf::Object& trigger, bool left, ClassChar side) {
    auto* hand = trigger.AddComponent<TriggerWeapon>();
    hand->bLeft = left;
    hand->classChar = side;
  };
  FighterTemplates::parts.centered = [](rf::Object& root, rf::Object& center) {
    // AIMovement is added only by the enemy hook above, so a root without it is passed over.
    if (auto* ai = root.GetComponent<AIMovement>()) ai->tCenter = &center;
  };
  FighterTemplates::parts.partStarted = [](BodyHit& part) { ObjectHit::AddTo(part); };
  // Comes after the hooks are set, so templates registered or built from here on find them in
  // place.
  FighterTemplates::RegisterAll();
  RegisterWeaponPlayerTemplate();
}

}  // namespace game
