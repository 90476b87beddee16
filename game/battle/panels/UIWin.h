#pragma once
// The win panel (template "UI/UIWin"): stars, gold and experience of the battle, replay and
// next, and the video extras.
#include "engine/core/Component.h"

namespace game {

class UIWin : public rf::Component {
 public:
  int numStar = 1;
  int CoinReward = 0;

  // Called right after creation: pays the gold (with the membership bonus) and the experience.
  void SetUp(int numberStar, int coinReward, int expReward);
};

}  // namespace game
