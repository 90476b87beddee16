#pragma once
// The rule of a blow that lands on a defending part, apart from what it shows and moves: from the
// blow's numbers to its damage, and from the damage and whether it killed to the reaction (the
// pushes, the slow-motion request, blood and the camera's punch). BodyHit applies the outcome;
// the rule itself touches nothing, so a table of cases pins it down.
#include <string>

#include "game/fighter/FighterEnums.h"

namespace game {

struct BlowInput {
  float attack = 0;       // the striking part's or weapon's attack
  float critical = 0;     // the defending part's critical percentage for this blow (its ladder)
  float defence = 0;      // the defending part's defence
  bool onPlayer = false;  // the defending part is the player's
  bool shield = false;    // the player's shield is up
  BodyType part = BodyType::Defence;
  int strength = 0;     // the defending part's ladder step (heavy blows from 3 on, on Semi parts)
  bool weapon = false;  // a held weapon struck, not a bare part
};

enum class BlowKind { NoDamage, Hurt, PlayerKilled, EnemyKilled };

struct BlowOutcome {
  BlowKind kind = BlowKind::NoDamage;
  float damage = 0;
  float victimPush = 0;    // the defending part is pushed along N (the unit vector to its torso) x this
  float attackerPush = 0;  // the attacker along N x this (0: not pushed)
  bool heavy = false;      // a heavy blow on a Semi part
  // The slow-motion request the blow posts ("" for none). An enemy's killing blow asks for
  // "1_0.2" unless the last-hit sequence takes over.
  std::string slowMotion;
  bool blood = false;        // blood at the contact point
  bool cameraPunch = false;  // the camera punches in and out
};

struct BlowRule {
  // Whole health points: the damage formula, never below 0, cut to its whole part; 0 on a
  // shielded player.
  static float Damage(const BlowInput& in);
  // What the blow does once its damage is applied; `dead`: the health change killed the fighter.
  static BlowOutcome Outcome(const BlowInput& in, float damage, bool dead);
};

}  // namespace game
