#pragma once
// The damage formula and the two small helpers that weapons and hazards use.
namespace game {

struct DamageUnit {
  // Percent bonuses on attack and defence; 0, and never changed by the game.
  static inline float ratioBonus_ATK = 0;
  static inline float ratioBonus_DEF = 0;

  // critical / 100 x (atk + atk x ratioBonus_ATK / 100) - (def + def x ratioBonus_DEF / 100),
  // raised to 0 and cut to its whole-number part. A blow never heals.
  static float DMG(float atk, float critical, float def);
  // ATK_Char + ATK_Char x bonus / 100 (a held weapon's attack).
  static float WP_ATKBonus(float ATK_Char, float bonus);
  // rate / 100 x maxHP (a hazard's damage).
  static float OBDMG(float maxHP, float rate);
};

}  // namespace game
