/*
 * Turns one achievement's stored level, value and claim marks into what its row shows, and pays
 * the reward of a completed tier. RefreshData works out the state from the configuration and the
 * stored data, lets Display write the texts and Processing the bar, and then switches the claim
 * button through Active or Disable. A claim goes from OnClickButton to UpgradeAchievement and back
 * into RefreshData, so the row redraws itself for its next tier. The widget pointers are optional,
 * and each is tested before use.
 */
#include "game/economy/Achievement.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/AchievementData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/RewardArt.h"
#include "game/economy/RewardPayout.h"

namespace game {

const char* const Achievement::textNameMap[5] = {"ARENA OF OVERWORLD", "DEFILED LANDS WARFARE",
                                                 "NETHER FORTRESS", "SNOWY AREAS", "WAR IN HEAVEN"};
const char* const Achievement::textTitleHard[4] = {"Normal", "Hard", "Crazy Hard", "Nightmare"};

// The target packs two digits: the tens pick the map (1 to 5) and the units the mode (1 to 4). 23
// gives map 2 and mode 3, "DEFILED LANDS WARFARE mode Crazy Hard". The clamps keep both indexes
// inside the name arrays, so 0 reads as map 1, mode 1.
std::string Achievement::PerfectionText(int target) {
  int map = std::clamp(target / 10, 1, 5);
  int mode = std::clamp(target % 10, 1, 4);
  return std::string(textNameMap[map - 1]) + " mode " + textTitleHard[mode - 1];
}

std::string Achievement::ProgressText(int value, int target) {
  if (value <= 0 || target <= 0) return "0%";
  float fraction = std::clamp(static_cast<float>(value) / static_cast<float>(target), 0.0f, 1.0f);
  // The cast drops the fraction instead of rounding: 2 of 3 shows "66%".
  return std::to_string(static_cast<int>(fraction * 100.0f)) + "%";
}

// Answers from stored data alone, so no row has to exist. It repeats the tier clamp, the
// Perfection case and the claim key of RefreshData; a change to one must be made in the other, or
// this answer and the row's button will disagree.
bool Achievement::Claimable(AchievementID id) {
  AchievementConfig config = AchievementConfig::Load(id);
  int tiers = static_cast<int>(config.listTarget_Reward.size());
  if (tiers == 0) return false;
  AchievementType type = config.achievementType;
  int tier = std::clamp(AchievementData::GetCurrentLevel(type), 0, tiers - 1);
  const Target_Reward& reward = config.listTarget_Reward[static_cast<size_t>(tier)];
  bool perfection = type == AchievementType::Perfection;
  // A Perfection target names a map and mode, not an amount, so it goes in as the extra key and
  // the value is measured against kPerfectionStars instead.
  int value = AchievementData::GetCurrentValue(type, perfection ? std::to_string(reward.target) : "");
  int target = perfection ? kPerfectionStars : reward.target;
  return value >= target &&
         !AchievementData::GetClaimAchievement(std::string(EnumName(type)) + "_" + std::to_string(tier));
}

void Achievement::Start() {
  if (ID == AchievementID::None) return;
  achievementConfig = AchievementConfig::Load(ID);
  maxLevel = static_cast<int>(achievementConfig.listTarget_Reward.size());
  RefreshData();
}

// Null when the achievement has no tiers. The index is within range because RefreshData clamps
// currentLevelAchievement first; it and Display dereference the result untested, so both rely on
// maxLevel being above 0.
const Target_Reward* Achievement::Tier() const {
  if (maxLevel == 0) return nullptr;
  return &achievementConfig.listTarget_Reward[static_cast<size_t>(currentLevelAchievement)];
}

void Achievement::RefreshData() {
  AchievementType type = achievementConfig.achievementType;
  if (maxLevel == 0) {
    // A definition that could not be read: the row says so and offers nothing.
    if (textName)
      textName->text = achievementConfig.AchievementName.empty() ? std::string(EnumName(ID))
                                                                 : achievementConfig.AchievementName;
    if (textSub) textSub->text = "Not available";
    Disable();
    if (rectDone) rectDone->SetActive(false);
    return;
  }
  // A stored level past the end of the list falls back to the last tier; with 3 tiers, a stored 7
  // becomes 2.
  currentLevelAchievement = std::clamp(AchievementData::GetCurrentLevel(type), 0, maxLevel - 1);
  const Target_Reward& tier = *Tier();
  if (type == AchievementType::Perfection) {
    textPerfection = PerfectionText(tier.target);
    keyMore = std::to_string(tier.target);
    targetValue = kPerfectionStars;
  } else {
    textPerfection.clear();
    keyMore.clear();
    targetValue = tier.target;
  }
  iReward = tier.reward;
  rewardKind = tier.typeReward;
  // Display reads textPerfection, iReward and rewardKind, so it runs after they are set;
  // Processing needs currentValue and targetValue and therefore comes later.
  Display();
  currentValue = AchievementData::GetCurrentValue(type, keyMore);
  // The key ends in the zero-based tier, so the first tier's key ends in "_0" and each tier has
  // its own claim mark.
  keyPrefs = std::string(EnumName(type)) + "_" + std::to_string(currentLevelAchievement);
  bCompleted = currentValue >= targetValue;
  bool claimedTier = AchievementData::GetClaimAchievement(keyPrefs);
  bClaimed = bCompleted && !claimedTier;
  Processing();
  bool last = currentLevelAchievement == maxLevel - 1;
  // The level stops at the last tier, so a finished row is recognised by that tier being both
  // completed and claimed. The claim button then gives way to the done mark.
  bool done = last && bCompleted && claimedTier;
  if (btnClaim) btnClaim->Owner()->SetActive(!done);
  if (rectDone) rectDone->SetActive(done);
  if (bClaimed) {
    Active();
  } else {
    Disable();
  }
}

void Achievement::Display() {
  const Target_Reward& tier = *Tier();
  if (textName) textName->text = achievementConfig.AchievementName + " " + tier.IndexRoman;
  std::string before = achievementConfig.DescribeBefore;
  if (textSub) {
    if (achievementConfig.achievementType == AchievementType::Perfection) {
      textSub->text = before + (before.empty() || before.back() == ' ' ? "" : " ") + textPerfection;
    } else {
      textSub->text = before + " " + CoinManager::Convert(tier.target) +
                      (achievementConfig.DescribeAfter.empty() ? "" : " " + achievementConfig.DescribeAfter);
    }
  }
  if (textPrice) textPrice->text = CoinManager::Convert(iReward);
  if (rewardPicture) {
    // Display runs again after a claim, so the previous picture is removed first; otherwise
    // pictures would pile up.
    for (const auto& child : rewardPicture->Children()) rf::Object::Destroy(child.get());
    AddRewardPicture(rewardPicture, "Picture", rewardKind, {0, 0}, 34);
  }
}

void Achievement::Processing() {
  float fraction =
      currentValue <= 0 || targetValue <= 0
          ? 0.0f
          : std::clamp(static_cast<float>(currentValue) / static_cast<float>(targetValue), 0.0f, 1.0f);
  if (imgBar) imgBar->fillAmount = fraction;
  if (textProcess) {
    // The shown value stops at the target: 50 toward 30 reads "30/30".
    std::string shown =
        achievementConfig.achievementType == AchievementType::Perfection
            ? std::to_string(std::min(currentValue, targetValue)) + "/" + std::to_string(targetValue)
            : CoinManager::Convert(std::min(currentValue, targetValue)) + "/" +
                  CoinManager::Convert(targetValue);
    textProcess->text = shown + "  " + ProgressText(currentValue, targetValue);
  }
}

void Achievement::Active() {
  if (btnClaim) btnClaim->interactable = true;
  if (rectLockBtn) rectLockBtn->SetActive(false);
  if (rectActive) rectActive->SetActive(true);
}

void Achievement::Disable() {
  if (btnClaim) btnClaim->interactable = false;
  if (rectLockBtn) rectLockBtn->SetActive(true);
  if (rectActive) rectActive->SetActive(false);
}

void Achievement::OnClickButton() {
  // Read again: the tier is paid once however the button was reached.
  if (maxLevel == 0 || !bClaimed || AchievementData::GetClaimAchievement(keyPrefs)) return;
  // The claim mark is stored before the payout, so a repeated call stops at the test above and
  // cannot pay the same tier twice.
  AchievementData::SetClaimAchievement(keyPrefs, true);
  bClaimed = false;
  RewardPayout::Pay(rewardKind, iReward);
  rf::Log::Info("Achievement " + std::string(EnumName(ID)) + " tier " +
                std::to_string(currentLevelAchievement) + " claimed");
  Disable();
  UpgradeAchievement();
}

void Achievement::UpgradeAchievement() {
  // On the last tier the level stays as it is, and the refresh below finds the tier claimed and
  // shows the row as done.
  if (currentLevelAchievement < maxLevel - 1) {
    AchievementData::SetCurrentLevel(achievementConfig.achievementType, currentLevelAchievement + 1);
  }
  RefreshData();
}

}  // namespace game
