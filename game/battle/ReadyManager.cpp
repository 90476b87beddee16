#include "game/battle/ReadyManager.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/data/TutorialData.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/TaskUtil.h"
#include "game/tutorials/TutorialManager.h"

namespace game {

void ReadyManager::Awake() {
  if (bIgnoreReday) {
    BadLogic::bReady = true;
    TaskUtil::Schedule(
        this, [this] { IgnoreReady(); }, 0.25f);
    return;
  }
  BadLogic::bReady = false;
  if (TutorialPending()) {
    StartRoutine(HandToTutorial());
  } else {
    CreateUI();
  }
}

bool ReadyManager::TutorialPending() {
  // The first-fight tutorial is a campaign fight; a survival run never waits for it.
  return TutorialData::bStartTutorial() && !BadLogic::bTryLevel && !BadLogic::bSurvival &&
         LaunchOptions::level.empty();
}

rf::Routine ReadyManager::HandToTutorial() {
  // The tutorial manager is created by the pause button's controller when the scene starts.
  while (!TutorialManager::Instance()) co_await rf::NextFrame{};
  TutorialManager::Instance()->CreateUIReady = [this] { CreateUI(); };
}

void ReadyManager::CreateUI() {
  if (created_) return;
  created_ = true;
  rf::Templates::Instantiate(pathPrefix, rectUI);
}

void ReadyManager::IgnoreReady() {
  if (BadLogic::bSurvival) {
    if (!BadLogic::bTutorial) EventDispatcher::Post(EventID::PauseButton, true);
  } else if (!TEST) {
    EventDispatcher::Post(EventID::OpenDoor);
  }
}

}  // namespace game
