/*
 * Decides on Start whether the daily reward panel opens unasked, and borrows it if so. The day
 * last opened is shared by all instances, so coming back to the screen on that day does not open
 * it again.
 */
#include "game/offers/DailyRewardChecking.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/data/GameData.h"
#include "game/data/SettingData.h"
#include "game/data/TutorialData.h"
#include "game/economy/DailyCantro.h"
#include "game/economy/DailyManager.h"
#include "game/tutorials/MenuTutorials.h"

namespace game {

DailyRewardChecking::DailyRewardChecking() : PanelBorrow(DailyManager::kSceneName, kPollInterval) {
  localPosition = {50, 0};
  scale = 0.95f;
}

bool DailyRewardChecking::ShouldOpenByItself() {
  // Counting from 1 keeps the day distinct from openedOnDay's initial 0.
  int day = std::max(1, GameData::DayCount());
  if (openedOnDay == day || DailyManager::TodayClaimed()) return false;
  // The name screen and the campaign pointer come first on a new profile.
  if (!SettingData::StartGame() || !TutorialData::bCompleteFight() || TutorialFight::instance) return false;
  return !rf::SceneManager::IsLoaded(DailyManager::kSceneName);
}

void DailyRewardChecking::Start() {
  countDay = std::max(1, GameData::DayCount());
  bRewarded = GameData::GetDayRewarded("day" + std::to_string(countDay));
  if (ShouldOpenByItself()) {
    // Recorded before borrowing, so one automatic opening per day holds even if the reward is left
    // unclaimed.
    openedOnDay = countDay;
    rf::Log::Info("DailyRewardChecking: day " + std::to_string(countDay) + " is unclaimed; the panel opens");
    LoadDailyReward();
  }
}

void DailyRewardChecking::LoadDailyReward() { Borrow(); }

rf::Object* DailyRewardChecking::FindPanel() const {
  // Null until a DailyCantro instance exists.
  DailyCantro* cantro = DailyCantro::instance.Get();
  return cantro ? cantro->panelDaily : nullptr;
}

}  // namespace game
