/*
 * Shows the result of a survival run and pays its rewards. Start calls Show, which reads the run's
 * figures from the SurvivalManager, lets Compute work out gold, bonus and the next skip price,
 * stores what the next run needs, fills the cards and credits the player. The three buttons all go
 * through Leave, which shows an interstitial and then loads the menu, with a flag telling it what
 * to open. paid and leaving_ keep the payment and the exit from happening twice.
 */
#include "game/survival/UISurvivalWin.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/PanelFlow.h"
#include "game/data/GameData.h"
#include "game/data/SurvivalData.h"
#include "game/data/VipMemberData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/PlayerLevelManager.h"
#include "game/fighter/BadLogic.h"
#include "game/services/AllInOne.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RequireService.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"
#include "game/survival/SurvivalManager.h"

namespace game {

// Pure arithmetic, with no stored data touched. A run of 1000 gold with 600 stored, passTurn set
// and a rate of 1.5 gives gold 1600, a skip price of (1600 + 600) / 200 = 11, 1600 to store and a
// bonus of 800.
SurvivalPayout UISurvivalWin::Compute(int coinReward, int coinLateTurn, bool passTurn, float rate) {
  SurvivalPayout p;
  p.gold = coinReward + coinLateTurn;
  if (passTurn) {
    int price = (p.gold + coinLateTurn) / 200;
    // Whole-number division gives 0 below 200 gold, so the price is raised to 1. Without passTurn
    // it stays -1 and Show keeps the stored price.
    p.gemSkip = price == 0 ? 1 : price;
  }
  p.coinLateTurn = p.gold;
  p.bonus = static_cast<int>(std::trunc((rate - 1) * static_cast<float>(p.gold)));
  return p;
}

void UISurvivalWin::Start() { Show(); }

void UISurvivalWin::Show() {
  SurvivalManager* manager = RequireService(survival.Get(), "UISurvivalWin", "SurvivalManager");
  if (manager) manager->StopMusic();
  UiSound::Play("UI_Popup_Open");
  if (animPop) {
    animPop->show([] { AudioManager::Instance()->Play("SURVIVAL_END"); });
  }
  // Without a manager the panel still opens but pays nothing. A second Show replays the opening
  // and stops here; paid is set before any credit is made.
  if (!manager || paid) return;
  paid = true;
  auto times = manager->GetTimeSurvival();
  if (textTime) textTime->text = times[0];
  if (textHighTime) textHighTime->text = "Best " + times[1];
  auto stats = manager->GetStatistics();
  if (textStats) textStats->text = "Turn " + stats[0] + "     Kills " + stats[2];
  // The rank is held within the rate table, so a stored rank outside it uses the nearest end
  // instead of reading past the array.
  int rank = std::clamp(GameData::UserVip(), 0, static_cast<int>(VipMemberData::rateGoldGem.size()) - 1);
  SurvivalPayout p = Compute(manager->CoinReward, SurvivalData::CoinLateTurn(), manager->PassTurn,
                             VipMemberData::rateGoldGem[static_cast<size_t>(rank)]);
  if (p.gemSkip >= 0) SurvivalData::SetGemSkip(p.gemSkip);
  // Written only after Compute has read the old value. The sum is kept for the next run, where
  // StartRun clears it unless that run begins with a skip.
  SurvivalData::SetCoinLateTurn(p.coinLateTurn);
  // The order must match cards and the cardSpecs in RegisterTemplate, as all three are joined by
  // index alone.
  const long long values[4] = {p.gold, manager->GemReward, manager->ExpReward, p.bonus};
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i]) cards[i]->text = panels::Plus(values[i]);
  }
  // The bonus has its own card but is credited in one sum with the gold.
  panels::CreditGold(p.gold + p.bonus);
  if (manager->GemReward > 0) CoinManager::Instance()->PurchaseGem(manager->GemReward, true);
  if (PlayerLevelManager::HasInstance()) {
    PlayerLevelManager::Instance()->UpdateExp(manager->ExpReward);
  } else {
    // With no level manager alive the experience is added straight to the stored total, so it is
    // not lost.
    GameData::SetPlayerExp(GameData::PlayerExp() + manager->ExpReward);
  }
}

void UISurvivalWin::ClickBack() { Leave(false, false); }
void UISurvivalWin::ClickRetry() { Leave(true, false); }
void UISurvivalWin::ClickUpgrade() { Leave(false, true); }

void UISurvivalWin::Leave(bool retry, bool upgrade) {
  // The first button pressed decides; later presses while the interstitial is up are ignored.
  if (leaving_) return;
  leaving_ = true;
  // The lambda copies the two flags and not the panel, so it can run even if the panel is gone by
  // then. The flags are set before the load, so the menu finds them when it starts.
  AllInOne::Instance().ShowInterstitial([retry, upgrade] {
    if (retry) BadLogic::bSurvivalReady = true;
    if (upgrade) BadLogic::bUpgrade = true;
    panels::LoadThroughLoading(SceneName::Menu);
  });
}

void UISurvivalWin::RegisterTemplate() {
  if (rf::Templates::Exists(kTemplatePath)) return;
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* panel = root.AddComponent<UISurvivalWin>();
    PopUpParts parts = ui::AddPopUp(root, {900, 600});
    panel->animPop = parts.anim;
    rf::Object* c = parts.content;
    ui::AddLabel(c, "Title", "SURVIVAL OVER", {0, 240}, 62, ui::Palette::kGold, true, 800)->outlineWidth = 2;
    panel->textTime = ui::AddLabel(c, "textTime", "00:00:00", {-160, 160}, 46, ui::Palette::kText, true, 360);
    panel->textHighTime =
        ui::AddLabel(c, "textHighTime", "Best 00:00:00", {170, 160}, 34, ui::Palette::kTextDim, true, 400);
    panel->textStats = ui::AddLabel(c, "textStats", "", {0, -105}, 34, ui::Palette::kText, true, 700);
    struct Card {
      const char* name;
      const char* caption;
      rf::Color color;
    };
    const Card cardSpecs[4] = {{"coinReward", "GOLD", ui::Palette::kGold},
                               {"gemReward", "GEMS", ui::Palette::kGem},
                               {"expReward", "EXP", ui::Palette::kStamina},
                               {"coinVipReward", "VIP BONUS", rf::Color::Rgb(0xd08cff)}};
    for (int i = 0; i < 4; ++i) {
      // The centres fall at -315, -105, 105 and 315; with cards 190 wide that leaves gaps of 20.
      float x = -315 + 210 * static_cast<float>(i);
      rf::Image* card =
          ui::AddImage(c, cardSpecs[i].name, {x, 20}, {190, 170}, rf::Color{10, 16, 32, 200}, 16);
      card->borderWidth = 3;
      card->borderColor = cardSpecs[i].color;
      ui::AddLabel(card->Owner(), "Caption", cardSpecs[i].caption, {0, 50}, 26, cardSpecs[i].color, true,
                   180);
      panel->cards[static_cast<size_t>(i)] =
          ui::AddLabel(card->Owner(), "Value", "+0", {0, -15}, 40, ui::Palette::kText, true, 180);
    }
    ui::AddPressButton(c, "btnBack", "MENU", {-280, -200}, {240, 84}, ui::Palette::kCalm,
                       [panel] { panel->ClickBack(); });
    ui::AddPressButton(c, "btnRetry", "AGAIN", {0, -200}, {240, 84}, ui::Palette::kAction,
                       [panel] { panel->ClickRetry(); });
    ui::AddPressButton(c, "btnUpgrade", "UPGRADE", {280, -200}, {240, 84}, ui::Palette::kGem,
                       [panel] { panel->ClickUpgrade(); });
  });
}

}  // namespace game
