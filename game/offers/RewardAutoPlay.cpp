#include "game/offers/RewardAutoPlay.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/Widget.h"
#include "game/data/GameData.h"
#include "game/data/VideoRewardData.h"
#include "game/economy/Achievement.h"
#include "game/economy/AchievementCantro.h"
#include "game/economy/DailyManager.h"
#include "game/economy/UILevelReward.h"
#include "game/offers/VideoRewardManager.h"
#include "game/offers/VipPanels.h"
#include "game/shell/LaunchOptions.h"

namespace game {
namespace {

// The pop-ups a player reads and closes, wherever they come up.
constexpr const char* kPopUpButtons[] = {UILevelReward::kOkButton, UIVipUnlock::kOkButton,
                                         UIVipReward::kOkButton, "btnOkHero"};

}  // namespace

RewardAutoPlay* RewardAutoPlay::Running() {
  if (RewardAutoPlay* bot = running_.Get()) return bot;
  std::vector<RewardAutoPlay*> found;
  rf::SceneManager::Persistent().FindComponents(found);
  if (found.empty()) return nullptr;
  running_.Reset(found.front());
  return found.front();
}

RewardAutoPlay* RewardAutoPlay::Create() {
  if (RewardAutoPlay* bot = Running()) return bot;
  rf::Object* object = rf::SceneManager::Persistent().CreateObject("RewardAutoPlay");
  running_.Reset(object->AddComponent<RewardAutoPlay>());
  return running_.Get();
}

rf::Button* RewardAutoPlay::Find(const std::string& name, bool prefix) const {
  // Interactable means active in the hierarchy too, so the inactive ones in the list never match.
  return rf::Ui::FirstLoadedButton([&](const rf::Button& button) {
    const std::string& own = button.Owner()->Name();
    bool match = prefix ? own.rfind(name, 0) == 0 : own == name;
    return match && button.IsInteractable();
  });
}

bool RewardAutoPlay::Tap(rf::Button* button) {
  if (!button) return false;
  double now = rf::Time::RealTime();
  auto seen = seenSince_.find(button);
  if (seen == seenSince_.end() || !seen->second.button) {
    seenSince_[button] = {rf::Ref<rf::Button>(button), now};
    return false;
  }
  if (now - seen->second.since < kReadSeconds) return false;
  auto* widget = button->Owner()->GetComponent<rf::Widget>();
  if (!widget) return false;
  rf::Vec2 centre = rf::Ui::CenterOf(*widget);
  // A finger lands on what is on top: a button under a pop-up is left alone.
  if (rf::UiRouter::HandlerAt(centre) != button) return false;
  rf::Input::QueueTap(centre);
  rf::Log::Info("AutoPlay taps " + button->Owner()->Name());
  lastTap_ = now;
  seenSince_.erase(seen);
  return true;
}

bool RewardAutoPlay::Prefer(rf::Button* button) {
  if (!button) return false;
  lastWanted_ = rf::Time::RealTime();
  Tap(button);
  return true;
}

bool RewardAutoPlay::Settled() const { return rf::Time::RealTime() - lastWanted_ > kSettleSeconds; }

bool RewardAutoPlay::TapNamed(const std::string& name, bool prefix) { return Tap(Find(name, prefix)); }

bool RewardAutoPlay::VideosPay() const {
  return LaunchOptions::ads.empty() || LaunchOptions::ads == "complete";
}

void RewardAutoPlay::Update() {
  double now = rf::Time::RealTime();
  bool moved = lookedMembership_ != rf::StructureVersion::Membership() ||
               lookedActivations_ != rf::StructureVersion::Activations() ||
               lookedFrees_ != rf::StructureVersion::Frees();
  if (!moved && now < nextLook_) return;
  // A look only queues taps: nothing on screen changes or moves between its raycasts.
  rf::UiRouter::Batch look;
  nextLook_ = now + kLookSeconds;
  lookedMembership_ = rf::StructureVersion::Membership();
  lookedActivations_ = rf::StructureVersion::Activations();
  lookedFrees_ = rf::StructureVersion::Frees();
  std::erase_if(seenSince_, [](const auto& entry) { return !entry.second.button; });
  // Busy while a reward panel or pop-up is open, or a panel waits to be opened from the menu.
  busy_ = false;
  for (const char* panel :
       {DailyManager::kSceneName, AchievementCantro::kSceneName, VideoRewardManager::kSceneName}) {
    if (!rf::SceneManager::IsLoaded(panel)) continue;
    visited.insert(panel);
    busy_ = true;
  }
  for (const char* name : kPopUpButtons) busy_ = busy_ || Find(name, false);
  if (rf::Time::RealTime() - lastTap_ < kReadSeconds) {
    // Between taps the menu's wish holds as it was.
    busy_ = busy_ || menuWish_;
    return;
  }
  menuWish_ = false;
  for (const char* name : kPopUpButtons) {
    if (TapNamed(name)) return;
  }
  if (rf::SceneManager::IsLoaded(DailyManager::kSceneName)) {
    int day = DailyManager::WeekAndDay(std::max(1, GameData::DayCount())).dayReal;
    if (Prefer(Find(std::string(DailyManager::kDayButtonPrefix) + std::to_string(day), false))) return;
    if (VideosPay() && Prefer(Find(DailyManager::kDoubleButton, false))) return;
    if (Settled()) TapNamed(DailyManager::kExitButton);
    return;
  }
  if (rf::SceneManager::IsLoaded(AchievementCantro::kSceneName)) {
    if (Prefer(Find(Achievement::kClaimPrefix, true))) return;
    if (Settled()) TapNamed(AchievementCantro::kExitButton);
    return;
  }
  if (rf::SceneManager::IsLoaded(VideoRewardManager::kSceneName)) {
    if (VideosPay() && VideoRewardData::CountVideo() < 5 &&
        Prefer(Find(VideoRewardManager::kRungPrefix, true))) {
      return;
    }
    if (Settled()) TapNamed(VideoRewardManager::kExitButton);
    return;
  }
  menuWish_ = DriveMenu();
  // Nothing to collect and nothing on its way to a tap: anything new that comes on screen moves
  // the structure and is looked at at once, so the slower pace only spares idle frames.
  if (!busy_ && !menuWish_ && seenSince_.empty()) nextLook_ = now + kIdleLookSeconds;
}

bool RewardAutoPlay::Busy() {
  RewardAutoPlay* bot = Running();
  return bot && bot->busy_;
}

bool RewardAutoPlay::Reachable(rf::Button* button) {
  auto* widget = button ? button->Owner()->GetComponent<rf::Widget>() : nullptr;
  return widget && rf::UiRouter::HandlerAt(rf::Ui::CenterOf(*widget)) == button;
}

bool RewardAutoPlay::DriveMenu() {
  rf::Scene* active = rf::SceneManager::ActiveScene();
  if (!active || active->Name() != "Menu") return false;
  // The first panel still to visit whose button is on screen; the menu's own bot waits for it.
  auto open = [this](const std::string& panel, std::initializer_list<const char*> buttons) {
    if (visited.count(panel) > 0) return false;
    for (const char* name : buttons) {
      rf::Button* button = Find(name, false);
      if (!Reachable(button)) continue;
      busy_ = true;
      Tap(button);
      return true;
    }
    return false;
  };
  if (!DailyManager::TodayClaimed() && open(DailyManager::kSceneName, {"btnDaily"})) return true;
  double now = rf::Time::RealTime();
  if (now >= nextAchievementCheck_) {
    // Reading the ten definitions is not a thing to do every frame.
    nextAchievementCheck_ = now + 1.0;
    achievementWaiting_ = false;
    for (int id = 1; id <= 10 && !achievementWaiting_; ++id)
      achievementWaiting_ = Achievement::Claimable(static_cast<AchievementID>(id));
  }
  if (achievementWaiting_ && open(AchievementCantro::kSceneName, {"btnAchievement"})) return true;
  if (VideosPay() && VideoRewardData::CountVideo() < 5 &&
      open(VideoRewardManager::kSceneName, {"btnReward", "btnVideo"})) {
    return true;
  }
  return false;
}

}  // namespace game
