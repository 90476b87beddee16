#include "game/menus/MenuAutoPlay.h"
#include "game/offers/RewardAutoPlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "game/data/CharacterData.h"
#include "game/data/CharacterLibrary.h"
#include "game/data/GameData.h"
#include "game/data/GoldGemUpgradeData.h"
#include "game/data/SettingData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/StaminaManager.h"
#include "game/economy/UpgradeHeroManager.h"
#include "game/menus/ChampionsSelect.h"
#include "game/menus/LevelRules.h"
#include "game/menus/SelectLevelManager.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/SceneName.h"

namespace game {
namespace {

constexpr UPGRADE_TYPE kStats[] = {UPGRADE_TYPE::ATK, UPGRADE_TYPE::DEF, UPGRADE_TYPE::HP,
                                   UPGRADE_TYPE::SPEED};

int Gold() { return CoinManager::Instance() ? CoinManager::Instance()->coin() : 0; }

}  // namespace

int MenuAutoPlay::WantedHero() { return ChampionsSelect::BestOwnedHero(); }

int MenuAutoPlay::CheapestUpgrade(int hero) {
  auto id = static_cast<CharacterID>(hero + 1);
  static const GoldGemUpgradeData table = GoldGemUpgradeData::Load();
  const auto& steps =
      table.container[static_cast<size_t>(std::clamp(hero, 0, GoldGemUpgradeData::kHeroes - 1))];
  int cheapest = -1;
  for (UPGRADE_TYPE stat : kStats) {
    int level = CharacterData::CharacterLevel(id, stat);
    if (level < 0 || level >= GoldGemUpgradeData::kLevels) continue;  // the top of that stat
    if (GameData::PlayerLevel() / 2 < level) continue;                // gold needs the player level
    int gold = steps.listGoldGem[static_cast<size_t>(level)].gold;
    if (gold > 0 && (cheapest < 0 || gold < cheapest)) cheapest = gold;
  }
  return cheapest;
}

bool MenuAutoPlay::Reachable(const std::string& name) const {
  for (rf::Button* b : onScreen_) {
    if (b->Owner()->Name() == name) return true;
  }
  return false;
}

bool MenuAutoPlay::Tap(const std::string& name) {
  for (rf::Button* b : onScreen_) {
    if (b->Owner()->Name() != name) continue;
    rf::Widget* area = b->Owner()->GetComponent<rf::Widget>();
    if (!area) area = b->Owner()->GetComponentInChildren<rf::Widget>();
    if (!area) return false;
    rf::Input::QueueTap(rf::Ui::CenterOf(*area));
    rf::Log::Info("AutoPlay taps " + name);
    lastTap_ = rf::Time::RealTime();
    return true;
  }
  return false;
}

bool MenuAutoPlay::WantsHome() const {
  if (homeDone_) return false;
  ChampionsSelect* heroes = ChampionsSelect::instance.Get();
  if (heroes && heroes->ID != WantedHero()) return true;
  int cheapest = heroes ? CheapestUpgrade(heroes->ID) : -1;
  return !upgraded_ && cheapest >= 0 && Gold() >= cheapest;
}

void MenuAutoPlay::Update() {
  double now = rf::Time::RealTime();
  if (seenMenuSince_ < 0) seenMenuSince_ = now;
  // The name entry: clear the field a key a frame, then type the name.
  if (typing_ > 0) {
    --typing_;
    if (typing_ > 0) {
      rf::Input::QueueKeyDown("Backspace");
      rf::Input::QueueKeyUp("Backspace");
    } else {
      rf::Input::QueueText(kName);
    }
    lastTap_ = now;
    return;
  }
  if (now - lastTap_ < kReadSeconds || now - seenMenuSince_ < kReadSeconds) return;
  if (RewardAutoPlay::Busy()) return;  // the rewards are collected first
  // A look at the screen costs a hit test per button: one look per reading time.
  if (now - lastLook_ < kReadSeconds) return;
  lastLook_ = now;
  Decide();
  onScreen_.clear();
}

bool MenuAutoPlay::PanelOpen() {
  for (SceneName panel :
       {SceneName::DailyReward, SceneName::Achievement, SceneName::Video, SceneName::SurvivalReady}) {
    if (rf::SceneManager::IsLoaded(SceneNameText(panel))) return true;
  }
  return false;
}

bool MenuAutoPlay::Decide() {
  double now = rf::Time::RealTime();
  // The reward panels over the menu have their own habits (game/offers): give way to them,
  // and give them a moment on the home page before going on to the campaign.
  if (PanelOpen()) {
    lastPanel_ = now;
    return false;
  }
  // Nothing moves while the bot decides (a tap is only queued), so one look serves every question.
  onScreen_ = rf::Ui::ReachableButtons();
  if (Reachable("btnConfirmName")) {
    if (SettingData::PlayerName() == "UserGuest" && !homeDone_ && !upgraded_ && typing_ == 0 &&
        lastTap_ < seenMenuSince_ + 1) {
      typing_ = 24;  // clear "UserGuest", then the name
      homeDone_ = false;
      lastTap_ = seenMenuSince_ + 1;
      return true;
    }
    return Tap("btnConfirmName");
  }
  // Until a name is registered the menu waits for the name screen.
  if (!SettingData::StartGame()) return false;
  for (const char* closer :
       {"btnStepUpgrade", "btnCloseUnlockMode", "btnRateLater", "btnCloseCard", "btnCloseSurvivalLock",
        "btnOkReport", "btnQuitLevelUp", "btnOkHero", "btnClose"}) {
    if (Tap(closer)) return true;
  }
  // The upgrade panel: every affordable step of the hero, then back.
  if (Reachable("btnBackUpgrade")) {
    upgraded_ = true;
    if (UpgradeHeroManager* upgrades = UpgradeHeroManager::Instance();
        upgrades && upgrades->currentHeroUnlocked) {
      for (UPGRADE_TYPE stat : kStats) {
        const GoldGemUpgrade* step = upgrades->GG(upgrades->GetCurrentUpgradeLevel(stat));
        int level = upgrades->GetCurrentUpgradeLevel(stat);
        bool levelOk = GameData::PlayerLevel() / 2 >= level;
        if (step && levelOk && step->gold > 0 && step->gold <= Gold() &&
            Tap("btnCoin" + UpgradeHeroManager::StatLabel(stat)))
          return true;
      }
    }
    return Tap("btnBackUpgrade");
  }
  // A run started in a named scene (development) is for looking at that scene: the bot
  // answers what pops up there but plays no campaign of its own.
  if (LaunchOptions::developerKeys) return false;
  if (Reachable("btnFight")) {
    if (WantsHome() && Tap("btnExitBeforePlay")) return true;
    // Short of stamina: wait on the panel for the next refill rather than knock on the door.
    StaminaManager* stamina = StaminaManager::Instance();
    if (stamina && stamina->currentStamina < GameData::PriceStamina) return false;
    return Tap("btnFight");
  }
  if (Reachable("btnBackLevel")) {
    if (WantsHome()) return Tap("btnBackLevel");
    SelectLevelManager* levels = SelectLevelManager::instance.Get();
    if (!levels) return false;
    std::string idMap = LevelRules::MapId(levels->currentMap);
    if (LevelRules::MaxLevel(idMap, levels->currentMode) == 0) return Tap("btnPrevMap");
    return Tap("btnLevel" + std::to_string(LevelRules::FurthestLevel(idMap, levels->currentMode)));
  }
  if (Reachable("btnCampaign")) {
    if (now - lastPanel_ < kRewardsFirstSeconds || now - seenMenuSince_ < kRewardsFirstSeconds) return false;
    ChampionsSelect* heroes = ChampionsSelect::instance.Get();
    if (heroes && heroes->ID != WantedHero() && Tap("btnCarouselNext")) return true;
    if (!upgraded_ && heroes && ChampionsSelect::Owned(heroes->ID)) {
      int cheapest = CheapestUpgrade(heroes->ID);
      if (cheapest >= 0 && Gold() >= cheapest && Tap("btnHeroUpgrade")) return true;
    }
    homeDone_ = true;
    return Tap("btnCampaign");
  }
  return false;
}

}  // namespace game
