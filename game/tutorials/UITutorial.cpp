/*
 * Walks the player through four pages by switching the objects in `rects` on and off; no page
 * number is stored, so ShownPage reads it back from their active state. Each numbered Skip method
 * hides its own page and sets up what follows. After SkipStep2 control passes to the marker and
 * the manager, which comes back through the CallStep3 callback set in Start. One-way flags keep
 * the marker, the last page's timer and the ready call from happening twice.
 */
#include "game/tutorials/UITutorial.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "game/data/SettingData.h"
#include "game/fighter/BattlePhase.h"
#include "game/shell/RequireService.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiSound.h"
#include "game/tutorials/MyTarget.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialTemplates.h"

namespace game {

void UITutorial::Start() {
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    if (i == 0) {
      ShowPage(0);
    } else {
      HidePage(i);
    }
  }
  if (TutorialManager* lessons = RequireService(manager.Get(), "UITutorial", "TutorialManager")) {
    // Through a handle: the manager outlives the overlay when the tutorial is skipped.
    rf::Ref<UITutorial> self(this);
    lessons->CallStep3 = [self](const std::string& text) {
      if (UITutorial* overlay = self.Get()) overlay->ShowStep3(text);
    };
    lessons->OnJoystickMoved = [self] {
      if (UITutorial* overlay = self.Get()) overlay->OnJoystickMoved();
    };
  }
}

void UITutorial::OnDestroy() {
  if (rf::Object* target = myTarget.Get()) rf::Object::Destroy(target);
}

// `index` must be within 0 to 3, as it is not checked; an unset page is skipped.
void UITutorial::ShowPage(int index) {
  if (rects[static_cast<size_t>(index)]) rects[static_cast<size_t>(index)]->SetActive(true);
}

void UITutorial::HidePage(int index) {
  if (rects[static_cast<size_t>(index)]) rects[static_cast<size_t>(index)]->SetActive(false);
}

// The lowest active page wins if more than one is on.
int UITutorial::ShownPage() const {
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    if (rects[static_cast<size_t>(i)] && rects[static_cast<size_t>(i)]->ActiveSelf()) return i;
  }
  return -1;
}

// For the stick at (450, -190) with `above` 100 the hand lands at (410, -90) turned 205 degrees;
// mirrored at x = -450 it lands at (-410, -90) turned 155. An x of 0 counts as the right side.
void UITutorial::PointHandAt(rf::Object* hand, rf::Vec2 control, float above) {
  if (!hand) return;
  float side = control.x < 0 ? -1.0f : 1.0f;
  hand->SetLocalPosition({control.x - side * 40, control.y + above});
  hand->SetLocalRotation(180 + side * 25);
}

void UITutorial::PlaceHands() {
  // The same places the battle's HUD gives the stick and the swing button.
  bool left = SettingData::JoyLeft();
  PointHandAt(handJoystick, {left ? -450.0f : 450.0f, -190}, 100);
  PointHandAt(handSwing, {left ? 470.0f : -470.0f, -200}, 80);
}

void UITutorial::SkipStep1() {
  // The lesson that asks the player to move starts the fight: hazards hurt from now on.
  BattlePhase::StartFight();
  HidePage(0);
  UiSound::Play("UI_Tutorial_Click");
  // Placed again before each page with a hand, so a changed "JoyLeft" setting is followed.
  PlaceHands();
  ShowPage(1);
  if (TutorialManager* lessons = manager.Get(); lessons && lessons->ShowJoystick)
    lessons->ShowJoystick("show");
}

void UITutorial::SkipStep2() {
  HidePage(1);
  UiSound::Play("UI_Tutorial_Click");
  // Once: the lesson may move on by itself and by its button in the same moment.
  if (targetPlaced_) return;
  // Set before the scene and template lookups, so a failed placement is not tried again.
  targetPlaced_ = true;
  TutorialTemplates::Register();
  rf::Scene* scene = Owner()->GetScene();
  if (!scene) return;
  if (rf::Object* target = rf::Templates::InstantiateInScene(kTargetPath, *scene)) {
    target->SetPosition(kTargetPosition);
    myTarget.Reset(target);
    if (auto* marker = target->GetComponent<MyTarget>()) marker->manager = manager;
  }
}

// Each movement on page 1 may schedule its own call. The page is checked again when the delay
// ends, so late calls do nothing once the button or an earlier call has moved on.
void UITutorial::OnJoystickMoved() {
  if (ShownPage() != 1) return;
  TaskUtil::Schedule(
      this,
      [this] {
        if (ShownPage() == 1) SkipStep2();
      },
      kMovedAdvanceDelay);
}

void UITutorial::ShowStep3(const std::string& show) {
  if (show == "show") {
    ShowPage(2);
    return;
  }
  rf::Object::Destroy(Owner());
}

void UITutorial::SkipStep3() {
  HidePage(2);
  UiSound::Play("UI_Tutorial_Click");
  // A second press during the wait must not start another timer.
  if (step4Scheduled_) return;
  step4Scheduled_ = true;
  TaskUtil::ScheduleWithTimeScale(
      this,
      [this] {
        PlaceHands();
        ShowPage(3);
      },
      kStep4Delay);
}

void UITutorial::SkipStep4() {
  HidePage(3);
  UiSound::Play("UI_Tutorial_Click");
  if (bShowReady) return;
  bShowReady = true;
  if (TutorialManager* lessons = manager.Get()) lessons->ShowReady();
}

void UITutorial::SkipTutorial() {
  UiSound::Play("Click");
  // The flag is shared with SkipStep4, so whichever comes first makes the only ready call from
  // this overlay.
  if (!bShowReady) {
    bShowReady = true;
    // The manager removes itself once the ready screen has it (at once when it is there).
    if (TutorialManager* lessons = manager.Get()) lessons->ShowReady();
  }
  if (rf::Object* target = myTarget.Get()) rf::Object::Destroy(target);
  myTarget.Reset();
  rf::Object::Destroy(Owner());
}

}  // namespace game
