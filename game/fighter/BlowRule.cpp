/*
 * Computes a blow's damage and its reaction from the input alone; Damage runs first, and its
 * result goes to Outcome together with whether the blow killed.
 */
#include "game/fighter/BlowRule.h"

#include <algorithm>
#include <cmath>

#include "game/fighter/DamageUnit.h"

namespace game {

float BlowRule::Damage(const BlowInput& in) {
  float raw = std::max(0.0f, DamageUnit::DMG(in.attack, in.critical, in.defence));
  if (in.onPlayer && in.shield) return 0;
  // 12.9 becomes 12 and 0.8 becomes 0, which Outcome reports as NoDamage unless the fighter died.
  return std::trunc(raw);
}

BlowOutcome BlowRule::Outcome(const BlowInput& in, float damage, bool dead) {
  BlowOutcome out;
  out.damage = damage;
  if (dead && in.onPlayer) {
    out.kind = BlowKind::PlayerKilled;
    out.victimPush = 5;
    out.slowMotion = "2_0.1";
    return out;
  }
  if (dead) {
    out.kind = BlowKind::EnemyKilled;
    out.victimPush = 10;
    out.attackerPush = -3;
    out.slowMotion = "1_0.2";
    out.blood = true;
    return out;
  }
  out.kind = damage != 0 ? BlowKind::Hurt : BlowKind::NoDamage;
  out.heavy = damage != 0 && in.part == BodyType::Semi && in.strength > 2;
  if (out.heavy) out.slowMotion = "0.6_0.4";
  out.blood = out.cameraPunch = damage != 0;
  // With damage done, a Semi part at strength 3 is pushed 5 by a weapon and 4 by a bare part; at
  // strength 2 it gets 1.5 and 1.
  out.victimPush = out.heavy ? (in.weapon ? 5.0f : 4.0f) : (in.weapon ? 1.5f : 1.0f);
  // A weapon pushes its holder on through the blow; a bare part bounces back.
  out.attackerPush = in.weapon ? out.victimPush : -out.victimPush;
  return out;
}

}  // namespace game
