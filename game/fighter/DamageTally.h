#pragma once
// What the enemies of one battle took, by cause, and whether the player was revived: the
// balance tools read it from the battle's result line. Reset when a battle scene is built.
#include "engine/core/ProcessReset.h"

namespace game {

enum class DamageSource { Blow, Hazard };

struct DamageTally {
  static inline float enemyBlowDamage = 0;    // health points taken from blows and weapons
  static inline float enemyHazardDamage = 0;  // health points taken from hazards
  static inline bool playerRevived = false;

  // `applied` is what left the health bar (never more than the health the fighter had).
  static void AddToEnemy(DamageSource source, float applied) {
    if (applied <= 0) return;
    (source == DamageSource::Blow ? enemyBlowDamage : enemyHazardDamage) += applied;
  }
  static void Reset() {
    enemyBlowDamage = enemyHazardDamage = 0;
    playerRevived = false;
  }
};

inline const rf::ProcessReset resetDamageTally{&DamageTally::Reset};

}  // namespace game
