#pragma once
// The K.O. banner (template "UI/UIK.O"): pops in over the arena, stays 3 seconds of real time,
// goes.
#include "engine/core/Component.h"

namespace game {

class AnimatorPopUpScript;

class UIKO : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIK.O";
  static constexpr float kShowSeconds = 3;
  static void RegisterTemplate();

  AnimatorPopUpScript* animPop = nullptr;

 protected:
  void Start() override;
  void OnDisable() override;
};

}  // namespace game
