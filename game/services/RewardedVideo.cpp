/*
 * Wraps the sponsor service's video request so that a refusal reaches the caller as text. Show
 * looks at a shared flag right after the request: if set, the reward is done; if a card is up, a
 * routine on the owner waits for it to close; otherwise the refusal is reported at once.
 */
#include "game/services/RewardedVideo.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/services/AllInOne.h"
#include "game/services/SponsorOverlay.h"

namespace game {
namespace {

void Report(AllInOne::Answer answer, const std::function<void(const std::string&)>& onNoReward) {
  if (answer == AllInOne::Answer::Completed) return;
  const char* text =
      answer == AllInOne::Answer::Skipped ? RewardedVideo::kSkippedText : RewardedVideo::kUnavailableText;
  rf::Log::Info(std::string("Rewarded video: ") + text);
  if (onNoReward) onNoReward(text);
}

// Waits for the sponsor card to close, then reports a video that paid nothing.
rf::Routine AwaitCard(std::shared_ptr<bool> rewarded, std::function<void(const std::string&)> onNoReward) {
  while (SponsorOverlay::Current()) co_await rf::NextFrame{};
  // SponsorOverlay::Close clears Current() and answers within the same call, so the flag and
  // lastAnswer are settled when the loop ends.
  if (!*rewarded) Report(AllInOne::Instance().lastAnswer, onNoReward);
}

}  // namespace

void RewardedVideo::Show(rf::Component* owner, std::function<void()> onReward,
                         std::function<void(const std::string&)> onNoReward) {
  rf::Ref<rf::Component> self(owner);
  // Shared, because the reward callback and the waiting routine can both outlive this call.
  auto rewarded = std::make_shared<bool>(false);
  AllInOne& ads = AllInOne::Instance();
  ads.lastAnswer = AllInOne::Answer::None;
  ads.ShowRewardedVideo([self, rewarded, onReward] {
    *rewarded = true;
    if (self && onReward) onReward();
  });
  if (*rewarded) return;
  if (SponsorOverlay::Current()) {
    // A window: the card runs for a few seconds; its answer comes later.
    if (owner) owner->StartRoutine(AwaitCard(rewarded, std::move(onNoReward)));
    return;
  }
  Report(ads.lastAnswer, onNoReward);
}

}  // namespace game
