#pragma once
// The outside services as the game calls them: rewarded videos and interstitials (a local
// sponsor overlay in a window; headless runs answer at once as --ads says), the leaderboard,
// and the flags the menu reads when it opens.
#include <functional>

namespace game {

class AllInOne {
 public:
  static AllInOne& Instance();

  bool backToSelectLevel = false;  // the win panel's "next": open the level selection
  bool backToBuyStamina = false;   // the not-enough-stamina pop-up: open the shop
  bool ShopReady = false;          // the shop page has started

  // How a request was answered (the last one, for tools and tests).
  // TooSoon: an interstitial within the remote pause after the last one is not shown.
  enum class Answer { None, Completed, Skipped, Unavailable, TooSoon };
  Answer lastAnswer = Answer::None;

  // Whether a rewarded video can be shown now.
  bool IsRewardedVideoAvailable() const;
  // Shows a rewarded video; `onReward` runs only when the player watched it to the end. In a
  // window the sponsor card shows for a few seconds of real time (skippable); headless, or
  // while another card is showing, it answers at once.
  void ShowRewardedVideo(std::function<void()> onReward);
  // Shows an interstitial (no reward), unless the last one was shown less than the remote
  // pause ("TimeResetADS_AD", seconds of real time) ago; each one shown counts in "CountADS".
  // `onClosed`, if given, runs when it is gone whichever way (at once when none is shown).
  void ShowInterstitial();
  void ShowInterstitial(std::function<void()> onClosed);
  // Shows the leaderboard.
  void OnShowLB();

  // Back to the start of a run (tests).
  static void Reset();

 private:
  // Whether the pause since the last interstitial shown has run out.
  bool InterstitialDue() const;
  void InterstitialShown();
  double lastInterstitial_ = -1;  // real seconds; -1: none shown yet
};

}  // namespace game
