#pragma once
// One achievement on the achievements screen: its name and tier numeral, what the tier asks
// for, the progress toward it and the claim button with the tier's reward. A completed tier is
// claimed once; the row then moves on to the next tier, whose progress may be complete already.
// After the last tier's claim the row shows its done mark.
#include <string>

#include "engine/core/Component.h"
#include "game/data/RewardTables.h"

namespace rf {
class Button;
class Image;
class Label;
class Object;
}  // namespace rf

namespace game {

class Achievement : public rf::Component {
 public:
  static constexpr const char* kClaimPrefix = "btnClaim";  // btnClaimA1 ... btnClaimA10
  static constexpr int kPerfectionStars = 45;              // 15 levels x 3 stars
  static const char* const textNameMap[5];
  static const char* const textTitleHard[4];

  AchievementID ID = AchievementID::None;
  AchievementConfig achievementConfig;
  int maxLevel = 0;
  int currentLevelAchievement = 0;
  int currentValue = 0;
  int targetValue = 0;
  int iReward = 0;
  TypeReward rewardKind = TypeReward::Gem;
  std::string keyPrefs;
  std::string keyMore;
  bool bCompleted = false;
  bool bClaimed = false;  // a completed tier waits to be claimed
  std::string textPerfection;

  rf::Label* textName = nullptr;
  rf::Label* textSub = nullptr;
  rf::Label* textPrice = nullptr;
  rf::Label* textProcess = nullptr;
  rf::Image* imgBar = nullptr;
  rf::Button* btnClaim = nullptr;
  rf::Object* rectActive = nullptr;   // the glow of a claimable row
  rf::Object* rectLockBtn = nullptr;  // the claim button's cover while not claimable
  rf::Object* rectDone = nullptr;
  rf::Object* rewardPicture = nullptr;

  // "ARENA OF OVERWORLD mode Normal" for the target 11.
  static std::string PerfectionText(int target);
  // "33%" for 1 of 3; "0%" for nothing; never above 100%.
  static std::string ProgressText(int value, int target);

  // A completed tier of `id` waits to be claimed.
  static bool Claimable(AchievementID id);

  void RefreshData();
  void Display();
  void Processing();
  void Active();
  void Disable();
  void OnClickButton();
  void UpgradeAchievement();

 protected:
  void Start() override;

 private:
  const Target_Reward* Tier() const;
};

}  // namespace game
