#pragma once
// The campaign's revival offer (template "UI/UIRevivalCampaign"): revive after a video, or
// lose the battle.
#include "game/battle/panels/UIRevivalBase.h"

namespace game {

class UIRevivalCampaign : public UIRevivalBase {
 public:
  static constexpr const char* kTemplatePath = "UI/UIRevivalCampaign";
  static void RegisterTemplate();

  void ClickSkip() { Exit(); }

 protected:
  void Revive() override;
  void NonRevive() override;
};

}  // namespace game
