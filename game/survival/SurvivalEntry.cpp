/*
 * Guards the way into survival. Open makes sure the lock pop-up's template exists, checks the
 * unlock, puts a usable hero in place and loads the entry scene on top of the current one.
 * SurvivalEntry's Start goes through the same Open, so a requested rerun passes the same checks.
 */
#include "game/survival/SurvivalEntry.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Label.h"
#include "game/data/CharacterData.h"
#include "game/data/SurvivalData.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/SceneName.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

void UISurvivalLock::Start() {
  UiSound::Play("UI_Popup_Open");
  if (auto* anim = Owner()->GetComponent<AnimatorPopUpScript>()) anim->show();
}

// With an animator the object is destroyed only once the hiding has finished; without one it goes
// at once, so the notice can be closed either way.
void UISurvivalLock::Exit() {
  auto* anim = Owner()->GetComponent<AnimatorPopUpScript>();
  rf::Object* self = Owner();
  if (!anim) {
    rf::Object::Destroy(self);
    return;
  }
  anim->hide([self] { rf::Object::Destroy(self); });
}

void SurvivalEntry::Open(rf::Object* popupParent) {
  RegisterTemplates();
  if (!SurvivalData::ModeUnlocked()) {
    rf::Templates::Instantiate(UISurvivalLock::kTemplatePath, popupParent);
    return;
  }
  // The run needs a hero the player owns.
  std::string hero = CharacterData::CurrentCharacterID();
  // An empty id, "None" and a hero that is not unlocked all end in "C1", which replaces the
  // player's current choice.
  if (hero.empty() || hero == "None" || !CharacterData::GetCharacterUnlock(hero)) {
    CharacterData::SetCurrentCharacterID("C1");
  }
  // Keeps a second press from stacking another entry screen on the first.
  if (!rf::SceneManager::IsLoaded(SceneNameText(SceneName::SurvivalReady)))
    rf::SceneManager::LoadScene(SceneNameText(SceneName::SurvivalReady), rf::LoadMode::Additive);
}

void SurvivalEntry::Start() {
  if (!BadLogic::bSurvivalReady) return;
  // Cleared before the delay, so the request is used up once and the next menu start does not
  // reopen the screen.
  BadLogic::bSurvivalReady = false;
  rf::Object* parent = Owner();
  TaskUtil::Schedule(
      this, [parent] { Open(parent); }, kReopenDelay);
}

void SurvivalEntry::RegisterTemplates() {
  if (rf::Templates::Exists(UISurvivalLock::kTemplatePath)) return;
  rf::Templates::Register(UISurvivalLock::kTemplatePath, [](rf::Object& root) {
    auto* lock = root.AddComponent<UISurvivalLock>();
    PopUpParts parts = ui::AddPopUp(root, {700, 420});
    rf::Object* c = parts.content;
    ui::AddLabel(c, "Title", "SURVIVAL LOCKED", {0, 130}, 54, ui::Palette::kGold, true, 640)->outlineWidth =
        2;
    ui::AddLabel(c, "Explain", "Win level 15 of map 1 on Normal to open survival.", {0, 30}, 30,
                 ui::Palette::kText, false, 620);
    ui::AddPressButton(c, "btnExit", "OK", {0, -120}, {240, 84}, ui::Palette::kCalm,
                       [lock] { lock->Exit(); });
  });
}

}  // namespace game
