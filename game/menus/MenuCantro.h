#pragma once
// The battle's pause button ("btnPause") and the start of the first-fight tutorial. The button
// is hidden until the PauseButton event shows it, and always while the tutorial runs; its
// first press creates the pause panel "UI/UIPause" under the interface root. When the first
// fight's tutorial is due, this also creates the object "TutorialManager" there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/EventDispatcher.h"

namespace rf {
class Button;
class Object;
}  // namespace rf

namespace game {

class UIPause;

class MenuCantro : public rf::Component {
 public:
  static constexpr const char* kPausePath = "UI/UIPause";
  static constexpr const char* kButtonName = "btnPause";

  // The button at the top of `hudRect` and this controller; the pause panel and the tutorial
  // go under `rectUI`.
  static MenuCantro* Create(rf::Object* hudRect, rf::Object* rectUI);
  // The first-fight tutorial is due: still to be played and not a hero trial (nor a level
  // asked for on the command line, which the ready countdown also skips it for).
  static bool TutorialDue();

  rf::Button* btnPause = nullptr;
  rf::Object* rectUI = nullptr;
  rf::Ref<UIPause> uiPause;

  void ClickPause();
  // Shows the button (never while the tutorial runs) or hides it.
  void ShowPauseButton(bool show);
  bool PauseButtonShown() const;

 protected:
  void Awake() override;

 private:
  rf::Connection onPauseButton_;
};

}  // namespace game
