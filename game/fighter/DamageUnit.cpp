#include "game/fighter/DamageUnit.h"

#include <cmath>

namespace game {

float DamageUnit::DMG(float atk, float critical, float def) {
  // Multiplied before dividing, so whole percentages of whole attacks stay exact.
  float weighted = critical * (atk + atk * ratioBonus_ATK / 100.0f) / 100.0f;
  float defence = def + def * ratioBonus_DEF / 100.0f;
  float raw = weighted - defence;
  // Not a number (a broken stat) deals nothing rather than poisoning the health.
  if (!(raw > 0)) return 0;
  return std::trunc(raw);
}

float DamageUnit::WP_ATKBonus(float ATK_Char, float bonus) { return ATK_Char + ATK_Char * bonus / 100.0f; }

float DamageUnit::OBDMG(float maxHP, float rate) { return rate / 100.0f * maxHP; }

}  // namespace game
