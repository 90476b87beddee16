#pragma once
// Rewarded videos watched today at the video-reward panel.
namespace game {

class VideoRewardData {
 public:
  static int CountVideo();
  static void SetCountVideo(int value);
  // Back to 0 (the day roll).
  static void ResetVideo();
};

}  // namespace game
