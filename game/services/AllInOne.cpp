#include "game/services/AllInOne.h"

#include "game/shell/LaunchOptions.h"

namespace game {
namespace {
AllInOne* current = nullptr;
}

AllInOne& AllInOne::Instance() {
  if (!current) current = new AllInOne();
  return *current;
}

void AllInOne::Reset() {
  delete current;
  current = nullptr;
}

bool AllInOne::IsRewardedVideoAvailable() const { return LaunchOptions::ads != "unavailable"; }

void AllInOne::ShowRewardedVideo(std::function<void()> onReward) {
  if (LaunchOptions::ads == "skip" || LaunchOptions::ads == "unavailable") return;
  if (onReward) onReward();
}

void AllInOne::ShowInterstitial() {}

void AllInOne::OnShowLB() {}

}  // namespace game
