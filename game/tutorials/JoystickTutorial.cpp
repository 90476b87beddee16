/*
 * Shows a hint panel by the movement stick until the player moves it. Start builds the panel
 * hidden and hooks ShowJoystick into the TutorialManager, which calls it to open the lesson or,
 * with the text "skip", to end it for good. While the hint is up, Update watches the axes, and the
 * first real movement hides the panel and reports back through JoyMoved.
 */
#include "game/tutorials/JoystickTutorial.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Joystick.h"
#include "game/fighter/JoystickSetting.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialTemplates.h"

namespace game {

JoystickTutorial* JoystickTutorial::AddTo(JoystickSetting* setting) {
  if (!setting) return nullptr;
  // Calling this again for the same stick returns the lesson already there, so a stick does not
  // get two panels.
  if (auto* existing = setting->Owner()->GetComponent<JoystickTutorial>()) return existing;
  auto* lesson = setting->Owner()->AddComponent<JoystickTutorial>();
  lesson->joystickSetting = setting;
  return lesson;
}

void JoystickTutorial::Start() {
  if (!joystickSetting) joystickSetting = Owner()->GetComponent<JoystickSetting>();
  // Must run before Instantiate, which looks the panel up by its path.
  TutorialTemplates::Register();
  if (rf::Object* panel = rf::Templates::Instantiate(kPanelPath, Owner())) {
    panel->SetName(kPanelName);
    panel->SetActive(false);
    panelTutorial.Reset(panel);
  }
  RegisterWithManager();
}

void JoystickTutorial::RegisterWithManager() {
  // Optional by design: the lesson sits on the stick in every fight, the tutorial manager only
  // in the first one.
  TutorialManager* manager = TutorialManager::Instance();
  if (!manager || registered_) return;
  registered_ = true;
  // The manager keeps this function, so it holds a Ref and not a bare pointer; once the lesson is
  // gone, the call does nothing.
  rf::Ref<JoystickTutorial> self(this);
  manager->ShowJoystick = [self](const std::string& text) {
    if (JoystickTutorial* lesson = self.Get()) lesson->ShowJoystick(text);
  };
}

void JoystickTutorial::ShowJoystick(const std::string& skip) {
  if (stopped_) return;
  if (skip == "skip") {
    // Final: stopped_ makes later calls return at once, so the destroyed panel is not asked for
    // again. Any other text opens the hint.
    stopped_ = true;
    watching_ = false;
    if (rf::Object* panel = panelTutorial.Get()) rf::Object::Destroy(panel);
    panelTutorial.Reset();
    SetEnabled(false);
    return;
  }
  if (joystickSetting) {
    joystickSetting->Show();
    joystickSetting->ShowJoy();
  }
  PlacePanel();
  if (rf::Object* panel = panelTutorial.Get()) {
    panel->SetActive(true);
    panel->SetAsLastSibling();
  }
  watching_ = true;
}

void JoystickTutorial::PlacePanel() {
  rf::Object* panel = panelTutorial.Get();
  if (!panel || !joystickSetting) return;
  rf::Object* stick = joystickSetting->isLeft ? joystickSetting->joyLeft : joystickSetting->joyRight;
  if (!stick) return;
  // High above the stick, clear of the thumb and of the hand that points at it.
  rf::Vec2 at = stick->LocalPosition();
  // Shifts the panel 20 towards the middle: a stick at x = -500 puts it at -480, one at 500 puts
  // it at 480.
  float inward = at.x < 0 ? 1.0f : -1.0f;
  panel->SetLocalPosition({at.x + inward * 20, at.y + 310});
}

void JoystickTutorial::Update() {
  // The manager may appear after the lesson started (both are made when the battle starts).
  if (!registered_) RegisterWithManager();
  if (!watching_) return;
  rf::Vec2 axes{rf::Joystick::GetAxis(rf::Joystick::kHorizontal),
                rf::Joystick::GetAxis(rf::Joystick::kVertical)};
  // Movement on either axis is enough, and small drift up to the threshold is ignored.
  if (std::fabs(axes.x) <= kMoveThreshold && std::fabs(axes.y) <= kMoveThreshold) return;
  // Cleared before JoyMoved, so each showing reports once, and a new ShowJoystick made from inside
  // that call would not be undone here.
  watching_ = false;
  if (rf::Object* panel = panelTutorial.Get()) panel->SetActive(false);
  if (TutorialManager* manager = TutorialManager::Instance()) manager->JoyMoved();
}

}  // namespace game
