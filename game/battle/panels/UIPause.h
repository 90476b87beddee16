#pragma once
// The battle's pause panel (template "UI/UIPause"): continue, home, retry, and a retry with
// +50 % attack after a video. The tutorial shows its own layout.
#include "engine/core/Component.h"

namespace rf {
class Button;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UIPause : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIPause";
  static void RegisterTemplate();

  AnimatorPopUpScript* Anim = nullptr;
  rf::Button* btnExit = nullptr;
  rf::Button* btnHome = nullptr;
  rf::Button* btnRetry = nullptr;
  rf::Button* btnHomeTutorial = nullptr;
  rf::Button* btnContine = nullptr;
  rf::Button* btnVideoRetry = nullptr;
  rf::Object* rectNormal = nullptr;
  rf::Object* rectTutorial = nullptr;

  void Show();
  void Hide();
  void ClickHome();
  void ClickRetry();
  void WatchVideoToRetryPWup50();

 protected:
  void OnDisable() override;

 private:
  bool shown_ = false;
};

}  // namespace game
