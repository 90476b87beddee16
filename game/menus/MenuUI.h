#pragma once
// The home page's buttons: campaign, survival, daily rewards, video rewards, achievements,
// the leaderboard, the settings page and the shop. The menu music starts with the page.
#include "engine/core/Component.h"
#include "game/menus/MenuLinks.h"

namespace rf {
class Button;
class Object;
}  // namespace rf

namespace game {

class AchievementChecking;
class DailyRewardChecking;

class MenuUI : public rf::Component {
 public:
  static constexpr const char* kSurvivalLockPath = "UI/UISurvivalLock";

  MenuLinks links;  // wired by the menu scene
  rf::Button* btnSurvial = nullptr;
  rf::Button* btnCampaign = nullptr;
  rf::Button* btnShop = nullptr;
  rf::Button* btnSeting = nullptr;
  rf::Button* btnAchievement = nullptr;
  rf::Button* btnReward = nullptr;
  rf::Button* btnRank = nullptr;
  rf::Button* btnDaily = nullptr;
  rf::Object* goPOp = nullptr;  // pop-ups go here
  // The daily reward and achievement panels are shown on this page.
  DailyRewardChecking* dailyChecking = nullptr;
  AchievementChecking* achievementChecking = nullptr;

  void ClickCampaign();
  void ClickSurvival();
  void ClickAchievement();
  void ClickDaily();
  void ClickReward();
  // Brings the campaign button to the front of its parent (the campaign pointer).
  void ShowCampaign();

  static void RegisterTemplates();

 protected:
  void Start() override;
};

}  // namespace game
