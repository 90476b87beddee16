#pragma once
// The player's finishing sequence as the fighter sees it: when the campaign's last enemy falls
// the sequence on the player's fighter plays the last hit (the skills' CinematicLastHit is it),
// and while its finishing action runs, blows on the fallen enemy tear it apart. Also keeps the
// player's remaining health fraction, which the stars read. The fighter never includes the
// skills.
#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class FinishingSequence : public rf::Component {
 public:
  // The last one created; may be null (no player's fighter, or a bare arena).
  static FinishingSequence* Current() { return current.Get(); }
  // The player's remaining health / maximum, kept by the player's health; 1 at the start of a
  // fight.
  static inline float rateHealth = 1;

  bool bPowing = false;  // the finishing action is running

  // An enemy took the killing blow and was the last one: `t` is its torso, ID its hero number.
  virtual void LastHit(rf::Object* t, int ID) = 0;

 protected:
  void Awake() override { current.Reset(this); }

 private:
  static inline rf::Ref<FinishingSequence> current;
};

inline const rf::ProcessReset resetFinishingSequence{[] { FinishingSequence::rateHealth = 1; }};

}  // namespace game
