#include "game/services/AllInOne.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/GameData.h"
#include "game/services/QelRemote.h"
#include "game/services/SponsorOverlay.h"
#include "game/shell/LaunchOptions.h"

namespace game {
namespace {
AllInOne* current = nullptr;

// Headless runs (and a window given --ads) answer as the command line says; the default is a
// video watched to the end.
AllInOne::Answer ScriptedAnswer() {
  if (LaunchOptions::ads == "skip") return AllInOne::Answer::Skipped;
  if (LaunchOptions::ads == "unavailable") return AllInOne::Answer::Unavailable;
  return AllInOne::Answer::Completed;
}

// A video watched to the end: counted for the video achievement, then paid.
void Rewarded(const std::function<void()>& onReward) {
  GameData::SetCountVideoAllTime(GameData::CountVideoAllTime() + 1);
  if (onReward) onReward();
}

}  // namespace

AllInOne& AllInOne::Instance() {
  if (!current) current = new AllInOne();
  return *current;
}

void AllInOne::Reset() {
  delete current;
  current = nullptr;
}
static const rf::ProcessReset resetAllInOne{&AllInOne::Reset};

bool AllInOne::IsRewardedVideoAvailable() const {
  return LaunchOptions::ads != "unavailable" && !SponsorOverlay::Current();
}

void AllInOne::ShowRewardedVideo(std::function<void()> onReward) {
  if (!IsRewardedVideoAvailable()) {
    rf::Log::Info("AllInOne: rewarded video unavailable");
    lastAnswer = Answer::Unavailable;
    return;
  }
  if (LaunchOptions::headless || !LaunchOptions::ads.empty()) {
    lastAnswer = ScriptedAnswer();
    if (lastAnswer == Answer::Completed) Rewarded(onReward);
    return;
  }
  // The card may outlive this object (tests reset the services), so it asks for it again.
  auto answer = [onReward = std::move(onReward)](bool completed) {
    Instance().lastAnswer = completed ? Answer::Completed : Answer::Skipped;
    if (completed) Rewarded(onReward);
  };
  if (!SponsorOverlay::Show(SponsorOverlay::kRewardedSeconds, true, std::move(answer))) {
    lastAnswer = Answer::Unavailable;
  }
}

void AllInOne::ShowInterstitial() { ShowInterstitial(nullptr); }

bool AllInOne::InterstitialDue() const {
  return lastInterstitial_ < 0 || rf::Time::RealTime() - lastInterstitial_ >= QelRemote::TimeResetADS;
}

void AllInOne::InterstitialShown() {
  lastInterstitial_ = rf::Time::RealTime();
  // The advertising counter is written without a flush of its own.
  rf::Prefs::SetInt("CountADS", rf::Prefs::GetInt("CountADS", 0) + 1);
}

void AllInOne::ShowInterstitial(std::function<void()> onClosed) {
  if (!InterstitialDue()) {
    lastAnswer = Answer::TooSoon;
    if (onClosed) onClosed();
    return;
  }
  if (LaunchOptions::headless || !LaunchOptions::ads.empty() || SponsorOverlay::Current()) {
    lastAnswer = LaunchOptions::ads == "unavailable" || SponsorOverlay::Current() ? Answer::Unavailable
                                                                                  : ScriptedAnswer();
    if (lastAnswer != Answer::Unavailable) InterstitialShown();
    if (onClosed) onClosed();
    return;
  }
  auto answer = [onClosed = std::move(onClosed)](bool completed) {
    Instance().lastAnswer = completed ? Answer::Completed : Answer::Skipped;
    if (onClosed) onClosed();
  };
  if (SponsorOverlay::Show(SponsorOverlay::kInterstitialSeconds, false, answer)) {
    InterstitialShown();
  } else {
    answer(false);
    lastAnswer = Answer::Unavailable;
  }
}

void AllInOne::OnShowLB() {}

}  // namespace game
