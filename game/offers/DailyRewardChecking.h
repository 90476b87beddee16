#pragma once
// Shows the daily reward panel on the screen that holds this component, under its `daily`
// anchor, and opens it by itself on the first visit of a login day whose reward is still
// unclaimed, once the player is past the first-start screens and the campaign pointer.
#include "engine/core/ProcessReset.h"
#include "game/shell/PanelBorrow.h"

namespace game {

class DailyRewardChecking : public PanelBorrow {
 public:
  static constexpr float kPollInterval = 0.2f;  // real seconds between looks for the panel

  DailyRewardChecking();

  rf::Object*& daily = anchor;
  int countDay = 1;
  bool bRewarded = false;

  void LoadDailyReward();
  // Whether a visit now should open the panel by itself.
  static bool ShouldOpenByItself();

  // The login day the panel last opened by itself in this process (0: none yet).
  static inline int openedOnDay = 0;

 protected:
  void Start() override;
  rf::Object* FindPanel() const override;
};

inline const rf::ProcessReset resetDailyRewardChecking{[] { DailyRewardChecking::openedOnDay = 0; }};

}  // namespace game
