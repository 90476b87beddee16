#pragma once
// The stamina a campaign battle costs, from the press of FIGHT (or of a replay) until the battle
// has started.
// The charge is held in the profile together with the spend, in one transaction: when the battle
// starts it is spent for good; when the battle cannot start (unreadable content) it goes back at
// once; and when the game ended in between (killed while loading), it goes back at the next start.
// Nothing a player pays is lost for a battle they never got.
namespace game {

class BattleStamina {
 public:
  static constexpr const char* kHeldKey = "StaminaHeldForBattle";

  // Spends `price` and holds it for the battle about to load; false (and the not-enough pop-up)
  // when stamina is short.
  static bool Charge(int price);
  // The battle started: what was held is spent.
  static void Settle();
  // The battle did not start: what was held goes back, in one transaction; returns how much.
  static int GiveBack();
  // What is held now: 0 … one battle's price, 5 (a larger stored value is not believed).
  static int Held();
};

}  // namespace game
