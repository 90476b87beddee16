#pragma once
// The joystick lesson of the first fight, riding on the battle's joystick settings: a hint
// panel beside the stick that stays until the stick is really moved.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class JoystickSetting;

class JoystickTutorial : public rf::Component {
 public:
  static constexpr const char* kPanelPath = "Tutorial/panelTutorial";
  static constexpr const char* kPanelName = "panelTutorial_Joy";
  // An axis must exceed this (in magnitude) to count as a move: a resting thumb does not.
  static constexpr float kMoveThreshold = 0.1f;

  // Adds the lesson to `setting`'s object unless it already has one; the one it has.
  static JoystickTutorial* AddTo(JoystickSetting* setting);

  JoystickSetting* joystickSetting = nullptr;
  rf::Ref<rf::Object> panelTutorial;

  // "skip": the lesson stops, removes its panel and disables itself. Anything else: show the
  // stick and the hint, and watch the stick every frame.
  void ShowJoystick(const std::string& skip);
  bool Watching() const { return watching_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void RegisterWithManager();
  // The hint goes beside the stick that shows (the "JoyLeft" setting picks it).
  void PlacePanel();

  bool registered_ = false;
  bool watching_ = false;
  bool stopped_ = false;
};

}  // namespace game
