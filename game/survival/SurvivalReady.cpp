/*
 * Runs the survival entry screen. Start copies the stored entry counts into `counts`; the buttons
 * work on that copy, write changes back to SurvivalData and refresh the labels. Starting a run
 * spends an entry first and then either loads the fight or leaves the next step to the skip
 * pop-up. Build creates the panel and links its labels and pop-ups to the component.
 */
#include "game/survival/SurvivalReady.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/UISkipFight.h"
#include "game/data/SurvivalData.h"
#include "game/data/TutorialData.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Manager.h"
#include "game/shell/MusicMenuManager.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"
#include "game/survival/SurvivalBot.h"
#include "game/survival/UIBuyTicket.h"

namespace game {

// Takes one entry from the first counter that has any: static, then play, then VIP. With 0, 2 and
// 1 left, play drops to 1. When all are empty it changes nothing and returns false.
bool EntryCounts::Spend() {
  if (countStatic > 0) {
    --countStatic;
  } else if (countPlay > 0) {
    --countPlay;
  } else if (countPlayVip > 0) {
    --countPlayVip;
  } else {
    return false;
  }
  return true;
}

void SurvivalReady::Start() {
  UiSound::Play("UI_Popup_Open");
  Manager::HideWaitingOverlay();
  if (uiBuyTicket) uiBuyTicket->RegisterBuy([this](int ticket) { BuyTicket(ticket); });
  counts.countPlay = SurvivalData::CountPlay();
  counts.countPlayVip = SurvivalData::CountPlayVip();
  counts.countStatic = SurvivalData::CountStatic();
  Refresh();
}

void SurvivalReady::Refresh() {
  if (textCountVip) textCountVip->text = "+" + std::to_string(counts.countPlayVip);
  // Play and static entries are shown as one number, 1 and 2 as "3"; VIP entries have their own
  // label.
  if (textCount) textCount->text = std::to_string(counts.countPlay + counts.countStatic);
}

void SurvivalReady::PlayNow() {
  // The copy shows which counter Spend lowered, so only that one is written back.
  EntryCounts before = counts;
  if (!counts.Spend()) return;
  if (counts.countStatic != before.countStatic) SurvivalData::SetCountStatic(counts.countStatic);
  if (counts.countPlay != before.countPlay) SurvivalData::SetCountPlay(counts.countPlay);
  if (counts.countPlayVip != before.countPlayVip) SurvivalData::SetCountPlayVip(counts.countPlayVip);
  Refresh();
}

void SurvivalReady::ClickStart() {
  // A second press while the fight is loading would otherwise spend another entry.
  if (starting_) return;
  if (!CheckPlay()) {
    ShowBuyTicket();
    return;
  }
  starting_ = true;
  PlayNow();
  // The entry is already spent here. When ShowPopup returns false the fight is not loaded from
  // this method, yet the menu music stops in both cases.
  if (!uiSkipFight || uiSkipFight->ShowPopup()) {
    SurvivalData::SetCoinLateTurn(0);
    Manager* manager = Manager::Instance();
    manager->ShowWaiting();
    manager->LoadScene(SceneName::Survival, true);
  }
  MusicMenuManager::Instance()->Stop();
}

void SurvivalReady::ClickBack() {
  UiSound::Play("UI_Back");
  // The entry scene was loaded on top of the menu, so unloading it brings the menu back into view.
  rf::SceneManager::UnloadSceneAsync(SceneNameText(SceneName::SurvivalReady));
}

void SurvivalReady::ShowBuyTicket() {
  if (uiBuyTicket) uiBuyTicket->Show();
}

void SurvivalReady::BuyTicket(int ticket) {
  // Bought tickets join the static entries, which Spend uses up first.
  counts.countStatic += ticket;
  SurvivalData::SetCountStatic(counts.countStatic);
  Refresh();
}

void SurvivalReady::BuyMore(int turn) { BuyTicket(turn); }

void SurvivalReady::Build(rf::Scene& scene) {
  rf::Object* root = scene.CreateObject("SurvivalReadyPanel");
  ui::AddDimmer(root);
  auto* ready = root->AddComponent<SurvivalReady>();
  rf::Image* frame = ui::AddPanel(root, "Frame", {0, 0}, {820, 560});
  rf::Object* f = frame->Owner();
  ui::AddLabel(f, "Title", "SURVIVAL", {0, 215}, 72, ui::Palette::kGold, true, 760)->outlineWidth = 3;
  ui::AddLabel(f, "Explain", "Endless waves. How long can you last?", {0, 150}, 30, ui::Palette::kTextDim,
               false, 760);
  // The stored turn counts from 0, so a stored 0 reads "Best turn: 1".
  ui::AddLabel(f, "HighTurn", "Best turn: " + std::to_string(SurvivalData::TurnHigh() + 1), {-190, 90}, 30,
               ui::Palette::kText, true, 360);
  ui::AddLabel(f, "HighTime",
               "Best time: " + std::to_string(static_cast<int>(SurvivalData::TimeHigh())) + " s", {190, 90},
               30, ui::Palette::kText, true, 360);
  ui::AddLabel(f, "EntriesCaption", "Entries today", {-120, 10}, 30, ui::Palette::kTextDim, false, 300);
  // "0" and "+0" are placeholders until Start reads the real counts and calls Refresh.
  ready->textCount = ui::AddLabel(f, "textCount", "0", {80, 10}, 54, ui::Palette::kGold, true, 120);
  ready->textCountVip =
      ui::AddLabel(f, "textCountVip", "+0", {200, 10}, 40, rf::Color::Rgb(0xd08cff), true, 120);
  ui::AddButton(f, "btnBuyTicket", "TICKETS", {-260, -90}, {220, 80}, ui::Palette::kGem,
                [ready] { ready->ShowBuyTicket(); });
  ui::AddButton(f, "btnStart", "START", {0, -90}, {260, 96}, ui::Palette::kAction,
                [ready] { ready->ClickStart(); });
  ui::AddButton(f, "btnBack", "BACK", {260, -90}, {220, 80}, ui::Palette::kCalm,
                [ready] { ready->ClickBack(); });
  ready->uiBuyTicket = UIBuyTicket::Build(root);
  // If the template yields no object, uiSkipFight stays unset and ClickStart loads the fight
  // directly.
  if (rf::Object* skip = rf::Templates::Instantiate(UISkipFight::kTemplatePath, root))
    ready->uiSkipFight = skip->GetComponent<UISkipFight>();
  if (LaunchOptions::autoplay) root->AddComponent<SurvivalBot>();
}

}  // namespace game
