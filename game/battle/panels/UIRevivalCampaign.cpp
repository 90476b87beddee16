#include "game/battle/panels/UIRevivalCampaign.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/battle/CampaignManager.h"

namespace game {

void UIRevivalCampaign::Revive() {
  if (CampaignManager* campaign = CampaignManager::Instance()) campaign->Revival();
}

void UIRevivalCampaign::NonRevive() {
  if (CampaignManager* campaign = CampaignManager::Instance()) campaign->NonRevival();
}

void UIRevivalCampaign::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* panel = root.AddComponent<UIRevivalCampaign>();
    BuildCommon(root, panel, "CONTINUE?");
  });
}

}  // namespace game
