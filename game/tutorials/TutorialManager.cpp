#include "game/tutorials/TutorialManager.h"

namespace game {

void TutorialManager::Awake() {
  if (!instance_) instance_.Reset(this);
}

void TutorialManager::Init(rf::Object*) {}

void TutorialManager::JoyEndMove() {
  if (CallStep3) CallStep3("show");
}

void TutorialManager::ShowReady() {
  if (CreateUIReady) CreateUIReady();
}

}  // namespace game
