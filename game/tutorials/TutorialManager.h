#pragma once
// The first fight's tutorial (exists only during that fight, on the object "TutorialManager"):
// it shows the overlay's pages and decides when the ready countdown may start.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class TutorialManager : public rf::Component {
 public:
  // The live manager; null when no first-fight tutorial runs.
  static TutorialManager* Instance() { return instance_.Get(); }

  std::function<void(const std::string&)> ShowJoystick;  // set by the joystick lesson
  std::function<void()> CreateUIReady;                    // set by the ready screen
  std::function<void(const std::string&)> CallStep3;      // set by the overlay

  // Places the overlay "Tutorial/UITutorial" under `rect`.
  void Init(rf::Object* rect);
  void JoyEndMove();
  void ShowReady();

 protected:
  void Awake() override;

 private:
  static inline rf::Ref<TutorialManager> instance_;
};

}  // namespace game
