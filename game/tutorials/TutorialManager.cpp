#include "game/tutorials/TutorialManager.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/data/TutorialData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/JoystickSetting.h"
#include "game/tutorials/JoystickTutorial.h"
#include "game/tutorials/TutorialTemplates.h"
#include "game/tutorials/UITutorial.h"

namespace game {

void TutorialManager::Awake() {
  if (!instance_) instance_.Reset(this);
  BadLogic::bTutorial = true;
}

void TutorialManager::Init(rf::Object* rect) {
  TutorialTemplates::Register();
  if (rect) overlay_.Reset(rf::Templates::Instantiate(kOverlayPath, rect));
  if (auto* lessons = overlay_ ? overlay_->GetComponent<UITutorial>() : nullptr) lessons->manager = this;
  // The lesson belongs on the joystick settings; add it here when they did not already.
  rf::Scene* scene = Owner()->GetScene();
  std::vector<JoystickSetting*> settings;
  if (scene) scene->FindComponents(settings, true);
  for (JoystickSetting* setting : settings) JoystickTutorial::AddTo(setting);
}

void TutorialManager::JoyEndMove() {
  if (CallStep3) CallStep3("show");
}

void TutorialManager::JoyMoved() {
  if (OnJoystickMoved) OnJoystickMoved();
}

void TutorialManager::ShowReady() {
  if (readyRequested_) return;
  readyRequested_ = true;
  TutorialData::SetbStartTutorial(false);
  HandOver();
}

void TutorialManager::Update() {
  if (readyRequested_ && !handedOver_) HandOver();
}

void TutorialManager::HandOver() {
  if (handedOver_ || !CreateUIReady) return;
  handedOver_ = true;
  // Copied first: the ready screen may run anything, and this object goes at the frame's end.
  std::function<void()> createReady = CreateUIReady;
  createReady();
  rf::Object::Destroy(Owner());
}

void TutorialManager::OnDestroy() {
  // The lesson stops and the overlay removes itself ("ready": anything but "show").
  if (ShowJoystick) ShowJoystick("skip");
  if (CallStep3) CallStep3("ready");
  if (instance_ == this) instance_.Reset();
}

}  // namespace game
