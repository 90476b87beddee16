#pragma once
// The finishing button overlay ("UI/UILastHit"): one round button with a radial cooldown fill,
// placed on the side away from the movement joystick. Created with the fill full and the button
// hidden; SetUp places it and gives it its action.
#include <functional>

#include "engine/core/Component.h"

namespace rf {
class Image;
class Object;
}  // namespace rf

namespace game {

class UILastHit : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UILastHit";
  static constexpr const char* kButtonName = "btnLastHit";

  rf::Object* rectbtn = nullptr;
  rf::Image* imgCooldown = nullptr;
  // Anchors: [0] while the movement joystick is on the left, [1] while it is on the right.
  rf::Object* rectsPos[2] = {nullptr, nullptr};
  std::function<void()> ac;

  // Places the button at the anchor for the joystick side ("JoyLeft") and stores the action.
  void SetUp(std::function<void()> action);
  // The button was pressed: hide it and run the action.
  void LastHit();
  void Cooldown(float fill);
  void ShowButton();
  void HideButtonLastHit();
  bool ButtonShown() const;

  static void RegisterTemplate();

 protected:
  void Awake() override;
};

}  // namespace game
