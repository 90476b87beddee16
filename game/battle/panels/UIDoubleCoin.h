#pragma once
// The double-gold offer inside the win panel (template "UI/UIDoubleCoin"): after a watched
// video it pays the battle's gold once more and tells the panel.
#include <array>
#include <functional>

#include "engine/core/Component.h"

namespace rf {
class Button;
class Object;
}  // namespace rf

namespace game {

class UIDoubleCoin : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIDoubleCoin";
  static constexpr float kPayDelay = 0.25f;
  static void RegisterTemplate();

  rf::Button* btnDoubleCoin = nullptr;
  std::array<rf::Object*, 2> lights{};
  int valueCoin = 0;
  std::function<void()> callbackDoubleUI;

  void SetUp(int value, std::function<void()> a);
  void ClickDoubleCoin();
  // The button is usable only while a rewarded video is available.
  void ResetCheck();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void OnReward();
  float glow_ = 0;
  bool paid_ = false;
};

}  // namespace game
