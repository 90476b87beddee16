// "WeaponPlayer": the player's weapon sensor, made a child of the player's fighter: its own
// kinematic body (so the fighter's root hears nothing of it) with a catch circle that meets
// only loose weapons.
#include "game/weapons/WeaponPlayerTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/FighterLayers.h"
#include "game/fighter/PlayerControl.h"
#include "game/weapons/WeaponPlayer.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

void RegisterWeaponPlayerTemplate() {
  rf::Templates::Register(PlayerControl::kWeaponPlayerPath, [](rf::Object& root) {
    FighterLayers::Ensure();
    root.SetLayer(FighterLayers::WithDefault());
    root.AddComponent<rf::Rigidbody>(rf::RigidbodyType::Kinematic);
    auto* circle = root.AddComponent<rf::CircleCollider>(WeaponPlayer::kRadius);
    circle->SetIsTrigger(true);
    circle->SetDensity(0);
    root.AddComponent<WeaponPlayer>();
  });
  RegisterWeaponPrefabs();
}

}  // namespace game
