#pragma once
// The survival run's manager, as the fighters see it: the one revival offer of a run and the
// reward for a kill. (The waves, screens and records of the run live here too.)
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class SurvivalManager : public rf::Component {
 public:
  // The first instance to wake; null outside a survival run.
  static SurvivalManager* Instance() { return instance.Get(); }

  // The player's answer handler for an open revival offer (true: revive).
  std::function<void(bool)> cbRevival;
  bool bRevivalOffered = false;

  // Asked when the player's fighter dies: true the first time in the run (the offer opens and
  // the game pauses), false afterwards.
  bool CheckRevival();
  // The offer's two answers: resume the game and tell the fighter.
  void Revival();
  void NonRevival();
  // The reward of a kill at `pos`.
  void RewardOnKill(rf::Object* pos);

 protected:
  void Awake() override;

 private:
  void Answer(bool revive);
  static inline rf::Ref<SurvivalManager> instance;
};

}  // namespace game
