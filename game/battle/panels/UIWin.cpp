#include "game/battle/panels/UIWin.h"

namespace game {

void UIWin::SetUp(int numberStar, int coinReward, int) {
  numStar = numberStar;
  CoinReward = coinReward;
}

}  // namespace game
