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
  static constexpr const char* kObjectName = "TutorialManager";
  static constexpr const char* kOverlayPath = "Tutorial/UITutorial";

  // The live manager; null when no first-fight tutorial runs.
  static TutorialManager* Instance() { return instance_.Get(); }

  std::function<void(const std::string&)> ShowJoystick;  // set by the joystick lesson
  std::function<void()> CreateUIReady;                   // set by the ready screen
  std::function<void(const std::string&)> CallStep3;     // set by the overlay
  // Set by the overlay: the joystick lesson saw the stick move.
  std::function<void()> OnJoystickMoved;

  // Places the overlay "Tutorial/UITutorial" under `rect` (the interface root) and makes sure
  // the joystick lesson rides on the battle's joystick settings.
  void Init(rf::Object* rect);
  // The player reached the target marker: the overlay's third page.
  void JoyEndMove();
  // Hands the fight over to the ready countdown, once: marks the first-fight tutorial done and
  // removes the manager. When the ready screen has not registered yet, the hand-over waits
  // for it (frame by frame) instead of being lost.
  void ShowReady();
  // The joystick lesson reports the first real movement of the stick.
  void JoyMoved();

  bool ReadyShown() const { return readyRequested_; }
  rf::Object* Overlay() const { return overlay_.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandOver();

  static inline rf::Ref<TutorialManager> instance_;
  rf::Ref<rf::Object> overlay_;
  bool readyRequested_ = false;
  bool handedOver_ = false;
};

}  // namespace game
