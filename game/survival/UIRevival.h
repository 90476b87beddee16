#pragma once
// The survival revival offer (template "UI/UIRevival"): revive after a video or for gems, or
// end the run. The run's SurvivalManager opens it and takes the answer.
#include "engine/core/Ref.h"
#include "game/battle/panels/UIRevivalBase.h"

namespace rf {
class Button;
class Label;
}  // namespace rf

namespace game {

class SurvivalManager;

class UIRevival : public UIRevivalBase {
 public:
  static constexpr const char* kTemplatePath = "UI/UIRevival";
  static void RegisterTemplate();

  rf::Label* textGem = nullptr;
  rf::Button* btnGem = nullptr;
  int priceGem = 50;

  void ClickGem();

 protected:
  void Start() override;
  void Revive() override;
  void NonRevive() override;

 private:
  rf::Ref<SurvivalManager> survival_;
};

}  // namespace game
