/*
 * Switches the parts of tutorial pages on and off and brings in their buttons through tasks
 * scheduled kButtonDelay ahead; parts left null are skipped.
 */
#include "game/tutorials/TutorialPages.h"

#include "engine/core/Object.h"
#include "game/shell/TaskUtil.h"

namespace game {
namespace {

void SetShown(rf::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void Step4Tutorial::Start() {
  SetShown(btns[0], false);
  // Stays hidden past the first delay: Next() is what schedules this button.
  SetShown(btns[1], false);
  TaskUtil::Schedule(
      this, [this] { SetShown(btns[0], true); }, TutorialPages::kButtonDelay);
}

void Step4Tutorial::Next() {
  SetShown(rects[0], false);
  SetShown(rects[1], true);
  TaskUtil::Schedule(
      this, [this] { SetShown(btns[1], true); }, TutorialPages::kButtonDelay);
}

void StepTutorial::Next() {
  SetShown(rectSub[0], false);
  SetShown(rectSub[1], false);
  SetShown(rectSub[2], true);
  SetShown(rectSub[3], true);
}

void ShowTapContinue::Start() {
  SetShown(btn, false);
  TaskUtil::Schedule(
      this, [this] { SetShown(btn, true); }, TutorialPages::kButtonDelay);
}

}  // namespace game
