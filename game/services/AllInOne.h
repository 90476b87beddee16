#pragma once
// The outside services as the game calls them: rewarded videos and interstitials (a local
// sponsor overlay; headless runs answer as --ads says), the leaderboard, and the flags the menu
// reads when it opens.
#include <functional>

namespace game {

class AllInOne {
 public:
  static AllInOne& Instance();

  bool backToSelectLevel = false;  // the win panel's "next": open the level selection
  bool backToBuyStamina = false;   // the not-enough-stamina pop-up: open the shop
  bool ShopReady = false;          // the shop page has started

  // Whether a rewarded video can be shown now.
  bool IsRewardedVideoAvailable() const;
  // Shows a rewarded video; `onReward` runs only when the player earned the reward.
  void ShowRewardedVideo(std::function<void()> onReward);
  // Shows an interstitial (no reward).
  void ShowInterstitial();
  // Shows the leaderboard.
  void OnShowLB();

  // Back to the start of a run (tests).
  static void Reset();
};

}  // namespace game
