#pragma once
// The menu scene's start: game time runs again, the cross-scene flags of the last battle are
// read (a lost battle's UPGRADE, a return to the survival lobby), and the campaign pointer
// starts while the first campaign battle is still to be chosen. Holds the full-screen input
// block the menu raises while it changes screens. Scene-wide `Instance`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tutorials/MenuTutorials.h"

namespace rf {
class Object;
}

namespace game {

class MenuUI;

class MenuManager : public rf::Component {
 public:
  static inline rf::Ref<MenuManager> Instance;
  static constexpr float kSurvivalDelay = 0.5f;  // seconds of real time

  rf::Object* panelBlock = nullptr;
  rf::Object* rectUIButtom = nullptr;
  rf::Object* rectBlockButton = nullptr;
  MenuUI* menuUI = nullptr;

  void ShowBlock();
  void HideBlock();
  // The campaign pointer: the campaign button above the pointer's dim, and back.
  void ShowTutorialFight();
  void HideTutorialFight();
  // The campaign pointer's hold on this home page (the two above and the campaign button).
  CampaignButtonSpot CampaignSpot();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
