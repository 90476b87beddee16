#pragma once
// A fighter's identity and stats (one per fighter, on its root): which hero it is, its ATK,
// DEF, HP and SPD, its voice and its start weapon. Loads them when it wakes.
#include "engine/core/Component.h"
#include "game/data/Character.h"
#include "game/data/Enums.h"
#include "game/fighter/FighterEnums.h"

namespace game {

class CharacterConfig : public rf::Component {
 public:
  // Nothing to do each frame.
  CharacterConfig() { SetFrameCallsNeeded(false); }

  CharacterID characterID = CharacterID::None;  // template value; must not be None
  CharacterStat format;
  bool bFixOderLayerForHead = false;  // template: the head draws at order 150
  bool bSexy = false;                 // female voice
  WeaponID weaponID = WeaponID::None;
  ClassChar classChar = ClassChar::None;

  // Player: the hero's stats at its upgrade levels, its voice, its start weapon. Enemy: the
  // enemy bookkeeping's stats and the sex table's voice. Sets the fighter's health to HP.
  void GetData();
  // The weapon manager spawns the start weapon beside the player's fighter.
  void CheckSpawnWeapon();
  // Whether this fighter starts with the revival bonus (+50 % attack): the first call takes the
  // stored flag "PW50" (stores 0, lights the item bar's attack icon); later calls on the same
  // fighter give the same answer.
  bool TakeRevivalPower();

 protected:
  void Awake() override;
  void Start() override;

 private:
  int revivalPower_ = -1;  // not asked yet
};

}  // namespace game
