#pragma once
// Asks the sponsor service for a rewarded video on behalf of a reward screen and tells the
// screen how it went: `onReward` runs once the video was watched to the end; otherwise
// `onNoReward` gets the line to show the player ("The video was skipped: no reward."). Both
// belong to `owner` and never run after it is gone.
#include <functional>
#include <string>

namespace rf {
class Component;
}

namespace game {

class RewardedVideo {
 public:
  static constexpr const char* kSkippedText = "The video was skipped: no reward.";
  static constexpr const char* kUnavailableText = "No video is available right now: no reward.";

  static void Show(rf::Component* owner, std::function<void()> onReward,
                   std::function<void(const std::string&)> onNoReward);
};

}  // namespace game
