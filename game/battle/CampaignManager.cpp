#include "game/battle/CampaignManager.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/battle/INFOGAME.h"
#include "game/fighter/BadLogic.h"

namespace game {

void CampaignManager::Awake() {
  if (!instance) {
    instance.Reset(this);
    installed_ = RevivalOffer::Install(*this, *this);
  }
}

bool CampaignManager::CheckRevival() {
  if (bRevivalOffered) return false;
  // A fighter that falls after the battle was decided gets no offer: it would pause the win.
  if (end && end->bEnd) return false;
  rf::Log::Info("Create Revival");
  BadLogic::PAUSE(PauseHolder::Revival);
  rf::Templates::Instantiate(kRevivalTemplate, UI);
  rf::Log::Info("Create Revival Done");
  bRevivalOffered = true;
  return true;
}

void CampaignManager::Revival() { Answer(true); }
void CampaignManager::NonRevival() { Answer(false); }

void CampaignManager::Answer(bool revive) {
  BadLogic::UNPAUSE(PauseHolder::Revival);
  if (auto cb = cbRevival) cb(revive);
}

}  // namespace game
