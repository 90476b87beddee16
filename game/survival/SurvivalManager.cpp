#include "game/survival/SurvivalManager.h"

#include "game/fighter/BadLogic.h"

namespace game {

void SurvivalManager::Awake() {
  if (!instance) instance.Reset(this);
}

bool SurvivalManager::CheckRevival() {
  if (bRevivalOffered) return false;
  bRevivalOffered = true;
  BadLogic::PAUSE();
  return true;
}

void SurvivalManager::Revival() { Answer(true); }
void SurvivalManager::NonRevival() { Answer(false); }

void SurvivalManager::Answer(bool revive) {
  BadLogic::UNPAUSE();
  if (auto cb = cbRevival) cb(revive);
}

void SurvivalManager::RewardOnKill(rf::Object*) {}

}  // namespace game
