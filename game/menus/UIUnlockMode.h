#pragma once
// The pop-up announcing what a won battle opened (a harder mode, the next map): two lines
// and a button to close it.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Label;
}

namespace game {

class AnimatorPopUpScript;

class UIUnlockMode : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIUnlockMode";
  static void RegisterTemplate();

  AnimatorPopUpScript* anim = nullptr;
  rf::Label* text1 = nullptr;
  rf::Label* text2 = nullptr;

  void Setup(const std::string& sub1, const std::string& sub2);
  void Hide();
};

}  // namespace game
