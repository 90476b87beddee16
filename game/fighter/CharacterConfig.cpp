/*
 * Loads a fighter's stats by side and arms the player. Awake copies classChar from StatusDz before
 * GetData, which branches on it, and Start uses the weaponID that GetData stored.
 */
#include "game/fighter/CharacterConfig.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/CharacterData.h"
#include "game/data/CharacterLibrary.h"
#include "game/data/CharacterSex.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/FightServices.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/StatusDz.h"
#include "game/fighter/WeaponSupply.h"

namespace game {

void CharacterConfig::Awake() {
  if (auto* status = Owner()->GetComponent<StatusDz>()) classChar = status->classChar;
  GetData();
}

void CharacterConfig::GetData() {
  if (characterID == CharacterID::None) return;
  auto* health = Owner()->GetComponent<HealthScript>();
  if (classChar == ClassChar::Player) {
    const Character& hero = CharacterLibrary::Get(characterID);
    format = hero.CurrentFormat();
    bSexy = !hero.bMale;
    // Shared by the whole game, so only the player's side writes it; an enemy keeps its voice in
    // its own field.
    CharacterData::bSexy = bSexy;
    weaponID = hero.weaponID;
  } else {
    format = LogicEnemy::GetStat(EnumName(characterID));
    bSexy = CharacterSex::Shared().Sex(EnumValue(characterID));
  }
  // Overwrites the current health, so calling GetData again during a fight would refill it.
  if (health) health->health = format.HP.Value;
}

void CharacterConfig::Start() {
  if (classChar != ClassChar::Player) return;
  // The tutorial hands out W13 whatever weapon the hero owns.
  if (BadLogic::bTutorial) {
    // A bare arena has no weapon supply: the fighter starts empty-handed.
    if (WeaponSupply* supply = WeaponSupply::Current()) supply->SpawnWeapon(Owner(), WeaponID::W13, true);
    return;
  }
  CheckSpawnWeapon();
}

void CharacterConfig::CheckSpawnWeapon() {
  if (weaponID == WeaponID::None) return;
  if (WeaponSupply* supply = WeaponSupply::Current())
    supply->SpawnWeapon(Owner(), weaponID, true);  // none in a bare arena
}

bool CharacterConfig::TakeRevivalPower() {
  if (revivalPower_ < 0) {
    // A stored value other than 1 means no bonus. The cached 0 or 1 keeps later calls away from
    // the store, which by then holds 0.
    revivalPower_ = rf::Prefs::GetInt("PW50", 0) == 1 ? 1 : 0;
    if (revivalPower_ == 1) {
      rf::Prefs::SetInt("PW50", 0);
      // Saved at once, so the bonus stays spent even if the game closes early.
      rf::Prefs::Save();
      if (FightHud* items = FightHud::Current()) items->Active(UPGRADE_TYPE::ATK);
    }
  }
  return revivalPower_ == 1;
}

}  // namespace game
