/*
 * Connects the shared revival countdown to the campaign battle: the manager found in Start
 * receives whichever answer the base class arrives at, and an answer has no effect if that manager
 * is gone.
 */
#include "game/battle/panels/UIRevivalCampaign.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/battle/CampaignManager.h"
#include "game/shell/RequireService.h"

namespace game {

void UIRevivalCampaign::Start() {
  // The battle that opened the offer takes its answer.
  campaign_.Reset(RequireService(CampaignManager::Instance(), "UIRevivalCampaign", "CampaignManager"));
  // Comes after the lookup, so the manager is known before any answer can arrive.
  UIRevivalBase::Start();
}

void UIRevivalCampaign::Revive() {
  if (campaign_) campaign_->Revival();
}

void UIRevivalCampaign::NonRevive() {
  if (campaign_) campaign_->NonRevival();
}

void UIRevivalCampaign::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* panel = root.AddComponent<UIRevivalCampaign>();
    BuildCommon(root, panel, "CONTINUE?");
  });
}

}  // namespace game
