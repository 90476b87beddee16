#pragma once
// The lose panel (template "UI/UILose"): back to the menu, replay, the hero pages, and the
// video extras (300 gold, a retry with +50 % attack).
#include <vector>

#include "engine/core/Component.h"

namespace rf {
class Button;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UILose : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UILose";
  static void RegisterTemplate();

  rf::Button* btnToMenu = nullptr;
  rf::Button* btnReplay = nullptr;
  rf::Button* btnUpgrade = nullptr;
  rf::Button* btnBuyHero = nullptr;
  rf::Button* btnVideoGetCoin = nullptr;
  rf::Button* btnVideoPw50 = nullptr;
  AnimatorPopUpScript* animPop = nullptr;
  std::vector<rf::Object*> rects;
  bool bTutorial = false;
  bool bBuy = false;

  void ClickToMenu();
  void ClickReplay();
  // The menus open at the hero upgrade page.
  void ClickUpgrade();
  void ClickBuyHero();
  void ClickGetCoinVideo();
  void WatchVideoToRetryPWup50();

 protected:
  void Start() override;

 private:
  void OnOpen();
  bool leaving_ = false;
};

}  // namespace game
