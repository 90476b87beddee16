#pragma once
// The rating prompt: one to five stars; four or five send the player to the store page. Once
// closed, by either button, it never comes back on its own.
#include <vector>

#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class AnimatorPopUpScript;

class UIRateUS : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIRateUS";
  static void RegisterTemplate();

  std::vector<rf::Object*> rectActive;  // the lit look of each star
  int starRate = 0;                     // 0 = none chosen
  AnimatorPopUpScript* animpop = nullptr;

  void Show();
  void RateUS(int index);
  void Confirm();
  void Exit();
  void JointUS();

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Close();
  bool closing_ = false;
};

}  // namespace game
