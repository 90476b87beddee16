#pragma once
// The campaign's revival offer (template "UI/UIRevivalCampaign"): revive after a video, or
// lose the battle.
#include "engine/core/Ref.h"
#include "game/battle/panels/UIRevivalBase.h"

namespace game {

class CampaignManager;

class UIRevivalCampaign : public UIRevivalBase {
 public:
  static constexpr const char* kTemplatePath = "UI/UIRevivalCampaign";
  static void RegisterTemplate();

  void ClickSkip() { Exit(); }

 protected:
  void Start() override;
  void Revive() override;
  void NonRevive() override;

 private:
  rf::Ref<CampaignManager> campaign_;
};

}  // namespace game
