#pragma once
// The ready countdown (template "UI/UIReady"): 3, 2, 1, the fight banner, then the fight
// opens: the doors, the ready flag, the fight jingle and the item buttons.
#include "engine/core/Component.h"

namespace rf {
class Label;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UIReady : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIReady";
  static void RegisterTemplate();

  AnimatorPopUpScript* anim = nullptr;
  rf::Label* textCount = nullptr;
  rf::Label* textEffect = nullptr;  // the glow behind the number
  rf::Object* countRoot = nullptr;  // scaled by the number's animation
  rf::Object* fightRoot = nullptr;  // the fight banner
  int count = 3;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void ShowCount();
  void OnCountClosed();
  void PlayFight();
  bool fightPlayed_ = false;
};

}  // namespace game
