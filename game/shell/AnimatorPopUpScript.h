#pragma once
// The show and hide animations of a pop-up. The pop-up's tree is: the root (this component and
// a CanvasGroup), child 0 (usually the dimmer), child 1 (the frame that the animations scale),
// whose child 0 is the content, `Panels`. Each animation ends with one of the events of the
// pop-up's animator: disableAnim (the show is over), disablePanel (the hide is over: the panel
// goes inactive) or DESTROYGAMEOBJECT.
//
// The animator is advanced by hand every frame with real time (while the game frame time is
// below 1 s, as it always is but in a debugger), so pop-ups animate while the game is paused.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace rf {
class CanvasGroup;
}

namespace game {

enum class PopUpEvent { None, disableAnim, disablePanel, DESTROYGAMEOBJECT };

// One animation: scale of the frame and alpha of the whole pop-up, eased, over `duration`
// seconds, then `endEvent`.
struct PopUpClip {
  float duration = 0.2f;
  float fromScale = 1;
  float toScale = 1;
  float fromAlpha = 1;
  float toAlpha = 1;
  PopUpEvent endEvent = PopUpEvent::None;
  // Share of the clip before the alpha starts to change (a number that stays readable and
  // fades only at the end).
  float alphaDelay = 0;
};

// The hand-driven animator: whether it runs, the state it plays and how far it is.
struct PopUpAnimator {
  bool enabled = false;
  std::string state;  // "show", "showII", "hide", "hideII"
  float time = 0;     // seconds into the state
};

class AnimatorPopUpScript : public rf::Component {
 public:
  PopUpAnimator anim;
  rf::Object* frame = nullptr;   // scaled by the clips; child 1 when not set
  rf::Object* Panels = nullptr;  // the content; child 0 of the frame when not set
  rf::CanvasGroup* group = nullptr;
  std::function<void()> callback;

  PopUpClip showClip{0.25f, 0.6f, 1.0f, 0.0f, 1.0f, PopUpEvent::disableAnim};
  PopUpClip showIIClip{0.2f, 0.85f, 1.0f, 1.0f, 1.0f, PopUpEvent::disableAnim};
  PopUpClip hideClip{0.2f, 1.0f, 0.7f, 1.0f, 0.0f, PopUpEvent::disablePanel};
  PopUpClip hideIIClip{0.2f, 1.0f, 0.7f, 1.0f, 0.0f, PopUpEvent::DESTROYGAMEOBJECT};

  // Activates the panel and plays the show animation; `cb` runs when it ends.
  void show(std::function<void()> cb = nullptr);
  void showII();
  // Plays the hide animation; `cb` runs when it ends, after the panel went inactive.
  void hide(std::function<void()> cb = nullptr);
  void hideII();

  // Animation events.
  void disableAnim();
  void disablePanel();
  void DESTROYGAMEOBJECT();
  void disableAnimManual(bool state);

  // A hide or hideII is playing (the pop-up no longer takes taps).
  bool Hiding() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Play(const char* state);
  const PopUpClip& Clip() const;
  void Pose(float t);
  void Fire(PopUpEvent event);
};

}  // namespace game
