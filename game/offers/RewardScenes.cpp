// The reward panels and pop-ups, registered together.
#include "game/offers/RewardScenes.h"
#include "game/economy/AchievementCantro.h"
#include "game/economy/DailyManager.h"
#include "game/economy/UILevelReward.h"
#include "game/offers/VideoRewardManager.h"
#include "game/offers/VipPanels.h"

namespace game {

void RegisterRewardScenes() {
  RegisterDailyRewardScene();
  RegisterAchievementScene();
  RegisterVideoScene();
  RegisterVipPanels();
  RegisterLevelRewardPopUp();
}

}  // namespace game
