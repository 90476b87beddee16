#pragma once
// A fighter's health (one per fighter, on its root): damage, death, healing, the pre-battle
// health booster and the one revival offer of the player's fighter.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "game/fighter/FighterEnums.h"

namespace rf {
class Object;
}

namespace game {

class HealthScript : public rf::Component {
 public:
  // Nothing to do each frame.
  HealthScript() { SetFrameCallsNeeded(false); }

  static constexpr float kLowHealthRatio = 0.4f;
  static constexpr float kBoosterRatio = 0.15f;
  static constexpr float kRevivalShare = 0.5f;
  static constexpr float kRevivalDelay = 0.25f;  // seconds of real time
  static constexpr float kRemoveDelay = 2.5f;    // seconds of game time

  float health = 0;
  float maxHealth = 0;
  ClassChar classChar = ClassChar::None;
  bool death = false;
  bool bSendMessage = false;   // the low-health event was posted
  bool Check = false;          // changes are accepted (set when it starts)
  bool bCheckRevival = false;  // a revival offer is open

  // Takes `dame` off the health; true when the fighter is (or already was) dead.
  bool ChangeHealth(float dame);
  // Heals the whole-number part of `ratio` percent of the maximum, within 0..maximum.
  void RestoreHealth(float ratio);
  // +15 % maximum health (whole number), full health, when that pre-battle booster is on.
  void UpBoosterHp();
  // The player's answer to the revival offer.
  void CallbackRevival(bool b);
  // The fighter leaves the fight: its body goes 2.5 s of game time later when the bookkeeping
  // says so; its torso leaves the camera's targets at once.
  void RemoveEnemy();
  // The enemy is out of the fight, however it went (a killing blow, a hazard, leaving the
  // arena, a skill): the kill is counted; the last enemy's end settles the battle and starts
  // the last-hit sequence that wins it, any other's makes way for the next enemy. Once per
  // fighter; true when it was the last one. `torso` is the fighter's torso.
  bool KnockOutEnemy(rf::Object* torso);
  // The fighter is far outside the arena (flung out, or through the floor): it is out of the
  // fight as if killed, with no revival (there is nothing left to revive). Once.
  void LeaveArena();

  float Ratio() const;
  // "90_0.6": the health, "_", the ratio.
  std::string HealthText() const;
  // 80 -> "80", 0.6 -> "0.6".
  static std::string NumberText(float value);

 protected:
  void Start() override;

 private:
  // Posts the health; the player's also becomes the ratio the stars read.
  void PostHealth() const;
  void EndPlayer(bool dismember);
  // The player's fighter is down: the revival offer when `offerRevival` and one is left,
  // else the end of the fight.
  void PlayerDown(bool offerRevival);
  // Registrations with the scene's item switchboard.
  rf::Connection onRestoreHealth_;
  rf::Connection onBoosterHp_;
};

}  // namespace game
