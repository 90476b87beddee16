#pragma once
// Where a campaign battle stands: before the fight (countdown, first lessons), fighting, or
// decided. Hazards hurt only once the fight is on; once the battle is decided nothing changes
// its outcome, so blows and hazards hurt no one and the stars read the player's health as it
// was at the decision. Scene component: a scene without one (practice, survival) is always
// fighting and never decided.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace game {

class BattlePhase : public rf::Component {
 public:
  BattlePhase() { SetFrameCallsNeeded(false); }

  static BattlePhase* Instance() { return instance.Get(); }

  // Whether a hazard may hurt now.
  static bool FightStarted();
  // The fight starts: the doors opened, or the first fight's lesson asks the player to move.
  static void StartFight();
  // Whether the outcome is settled (the last enemy is out, or an outcome was posted).
  static bool Decided();
  // Settles the outcome now, keeping `playerHealthRatio`; later calls keep the first.
  static void Decide(float playerHealthRatio);
  // The player's health ratio now (the player's health reports every change).
  static void NotePlayerHealth(float ratio);
  // The player's health ratio for the stars: the one at the decision once decided, else
  // `current`.
  static float HealthRatioForStars(float current);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool fightStarted_ = false;
  bool decided_ = false;
  float decidedHealthRatio_ = 1;
  float playerHealthRatio_ = 1;
  rf::Connection openDoor_;
  rf::Connection endGame_;
  static inline rf::Ref<BattlePhase> instance;
};

}  // namespace game
