#pragma once
// The killing blow on the last enemy of a campaign fight, on the player's fighter: the target's
// body collapses on the frame after the blow and the battle is won; the hero's finishing action
// (bPowing) may run meanwhile. Also keeps the player's remaining health fraction for the stars.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class CinematicLastHit : public rf::Component {
 public:
  // The last one created; may be null.
  static CinematicLastHit* Instance() { return instance.Get(); }
  // The player's remaining health / maximum, kept by the player's health; 1 at the start of a
  // fight.
  static inline float rateHealth = 1;

  bool bCooldowned = true;  // no last-hit wait is running
  float durationCd = 0;     // seconds of real time left in the wait
  bool bPowing = false;     // the finishing action is running
  bool isLeft = false;      // the target stands left of the player
  rf::Ref<rf::Object> target;

  // An enemy took the killing blow and was the last one: `t` is its torso, ID its hero number.
  void LastHit(rf::Object* t, int ID);
  // The finishing action is over; the player's controls move again.
  void EndLastHit();

 protected:
  void Awake() override;
  void Update() override;

 private:
  static inline rf::Ref<CinematicLastHit> instance;
};

}  // namespace game
