#pragma once
// The local "video" service in a window: a full-screen sponsor card over the current scene for
// a few seconds of real time, with a progress bar and a skip button ("btnSkipAd"). When the bar
// fills, the card closes and reports completed; the skip button closes it early and reports
// skipped, and so does the back key. While it shows, the game stands still (a video takes the
// whole app), and it lets go when it closes, before it answers. Lives in the scene it was shown
// over: a scene change removes it without an answer.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Image;
class Label;
class Object;
}  // namespace rf

namespace game {

class SponsorOverlay : public rf::Component {
 public:
  static constexpr const char* kObjectName = "SponsorOverlay";
  static constexpr const char* kSkipButtonName = "btnSkipAd";
  static constexpr float kRewardedSeconds = 4.0f;  // real time
  static constexpr float kInterstitialSeconds = 3.0f;
  static constexpr int kSortingOrder = 30000;  // above every panel

  // true: the card ran to its end; false: it was skipped.
  using Answer = std::function<void(bool completed)>;

  // Builds the card as a root of the active scene and starts it; null without a scene.
  static SponsorOverlay* Show(float seconds, bool rewarded, Answer answer);
  // The card on screen now, if any.
  static SponsorOverlay* Current() { return current.Get(); }

  float duration = kRewardedSeconds;
  float elapsed = 0;
  rf::Image* progress = nullptr;
  rf::Label* countdown = nullptr;

  // Closes the card now without completing it.
  void Skip();
  float Progress() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Close(bool completed);
  void LetGo();
  Answer answer_;
  bool closed_ = false;
  bool releasedPause_ = false;
  static inline rf::Ref<SponsorOverlay> current;
};

}  // namespace game
