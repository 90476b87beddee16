/*
 * Counts down and then opens the fight. ShowCount writes a number and plays its clip, and
 * OnCountClosed either loops back to it or moves on to PlayFight. The end of the banner clip
 * disables the panel, and OnDisable then starts everything that waits for the fight. One animator
 * serves both parts, its frame pointed first at the number and then at the banner.
 */
#include "game/battle/panels/UIReady.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/ItemManager.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/AudioManager.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/MusicManager.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"

namespace game {

void UIReady::Start() {
  ShowCount();
  TaskUtil::ScheduleWithTimeScale(
      this,
      [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play("321Fight");
      },
      0.2f);
}

void UIReady::ShowCount() {
  std::string number = std::to_string(count);
  if (textCount) textCount->text = number;
  if (textEffect) textEffect->text = number;
  // Lowered after the text is written, so count holds the number to show next. From 3 the panel
  // shows 3, 2 and 1, and count is 0 when the last clip closes, which ends the loop.
  --count;
  // Without an animator the numbers still follow one another, paced by the delay in OnCountClosed.
  if (!anim) return OnCountClosed();
  anim->frame = countRoot;
  anim->hide([this] { OnCountClosed(); });
}

void UIReady::OnCountClosed() {
  if (count > 0) {
    // The next number starts from a scheduled task, not inside the callback of the clip that has
    // just ended. This also keeps ShowCount and OnCountClosed from calling each other recursively
    // when there is no animator.
    TaskUtil::Schedule(
        this, [this] { ShowCount(); }, 0.01f);
    return;
  }
  if (textCount) textCount->Owner()->SetActive(false);
  if (textEffect) textEffect->Owner()->SetActive(false);
  TaskUtil::Schedule(
      this, [this] { PlayFight(); }, 0.5f);
}

void UIReady::PlayFight() {
  // Must be set before anything can disable the panel, because OnDisable checks it. Without an
  // animator the next line disables the panel at once, and the fight opens with no banner.
  fightPlayed_ = true;
  if (!anim) return Owner()->SetActive(false);
  if (fightRoot) fightRoot->SetActive(true);
  anim->frame = fightRoot;
  anim->showII();
}

void UIReady::OnDisable() {
  // Only the end of the fight banner opens the fight, not a scene being torn down.
  if (!fightPlayed_) return;
  // Cleared first, so the fight opens once even if the panel is disabled again while it is being
  // destroyed.
  fightPlayed_ = false;
  EventDispatcher::Post(EventID::OpenDoor);
  BadLogic::bReady = true;
  if (MusicManager::HasInstance()) MusicManager::Instance()->PlayStartFight();
  if (ItemManager* items = ItemManager::instance()) items->OnReadyFight();
  rf::Object::Destroy(Owner());
}

void UIReady::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* ready = root.AddComponent<UIReady>();
    // The panel takes no taps, so the countdown does not block what lies beneath it.
    root.AddComponent<rf::CanvasGroup>()->blocksRaycasts = false;
    ready->anim = root.AddComponent<AnimatorPopUpScript>();
    // Each number lands big and fades as it settles; the banner punches in, then the
    // panel goes.
    ready->anim->hideClip = {0.8f, 1.5f, 0.85f, 1.0f, 0.0f, PopUpEvent::disableAnim, 0.65f};
    // The clips differ in their end event: disableAnim leaves the panel alive for the next number,
    // while disablePanel ends it and so triggers OnDisable.
    ready->anim->showIIClip = {0.9f, 2.0f, 1.0f, 0.0f, 1.0f, PopUpEvent::disablePanel};

    ready->countRoot = root.CreateChild("Count");
    // A gold halo around the number: the same letters, drawn fat behind it.
    ready->textEffect = ui::AddLabel(ready->countRoot, "textEffect", "3", {0, 0}, 220,
                                     ui::Palette::kGold.WithAlpha(110), true, 600);
    ready->textEffect->outlineWidth = 22;
    ready->textEffect->outlineColor = ui::Palette::kGold.WithAlpha(110);
    ready->textCount =
        ui::AddLabel(ready->countRoot, "textCount", "3", {0, 0}, 220, ui::Palette::kText, true, 600);
    ready->textCount->outlineWidth = 8;
    ready->textCount->outlineColor = ui::Palette::kAction;
    ready->textCount->shadowOffset = {8, -10};
    ready->anim->Panels = ready->countRoot;

    ready->fightRoot = root.CreateChild("Fight");
    ui::AddImage(ready->fightRoot, "Band", {0, 0}, {4000, 190}, rf::Color{0, 0, 0, 150})->raycastTarget =
        false;
    rf::Label* fight =
        ui::AddLabel(ready->fightRoot, "textFight", "FIGHT!", {0, 0}, 170, ui::Palette::kGold, true, 1000);
    fight->outlineWidth = 8;
    fight->outlineColor = ui::Palette::kAction;
    fight->shadowOffset = {8, -10};
    // Stays hidden behind the countdown until PlayFight activates it.
    ready->fightRoot->SetActive(false);
  });
}

}  // namespace game
