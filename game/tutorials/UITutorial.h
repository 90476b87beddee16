#pragma once
// The first fight's overlay: four pages, one button each ("btnStep1" ... "btnStep4"), and a
// skip button ("btnSkipTutorial") over all of them.
//   page 0  welcome                   -> SkipStep1: the joystick lesson (page 1)
//   page 1  drag the stick            -> SkipStep2: the target marker is placed; the player flies
//                                        to it and the manager brings page 2
//   page 2  well flown                -> SkipStep3: page 3 four game seconds later
//   page 3  the enemy, the swing      -> SkipStep4: the ready countdown and the fight
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Button;
class Object;
}  // namespace rf

namespace game {

class TutorialManager;

class UITutorial : public rf::Component {
 public:
  static constexpr const char* kTargetPath = "Tutorial/MyTarget";
  // Where the marker stands: up in the air ahead of the player, clear of the enemy and of the
  // floor's hazards, so reaching it takes a lift as well as a push.
  static constexpr rf::Vec2 kTargetPosition{-2, 1};
  // Game seconds between the third page's button and the last page.
  static constexpr float kStep4Delay = 4;
  // Real seconds the player sees the hint close before the lesson moves on by itself.
  static constexpr float kMovedAdvanceDelay = 0.8f;

  std::array<rf::Object*, 4> rects{};
  std::array<rf::Button*, 4> btns{};
  rf::Button* btnSkip = nullptr;
  bool bShowReady = false;
  rf::Ref<rf::Object> myTarget;
  // The first fight's tutorial that placed this overlay, wired by it.
  rf::Ref<TutorialManager> manager;
  // Pointing hands of the stick page and the last page; placed beside the stick or the swing
  // button, whichever side the "JoyLeft" setting puts them on.
  rf::Object* handJoystick = nullptr;
  rf::Object* handSwing = nullptr;

  void SkipStep1();
  void SkipStep2();
  void SkipStep3();
  void SkipStep4();
  void SkipTutorial();
  // "show": page 2. Anything else: the overlay removes itself.
  void ShowStep3(const std::string& show);
  // The stick moved during the joystick page: that lesson is learnt, go on.
  void OnJoystickMoved();

  // The page on screen, -1 for none.
  int ShownPage() const;
  // Where a hand pointing at a control at `control` (canvas) goes: its fingertip a little above
  // and inward of the control, tilted so the hand comes from the middle of the screen.
  static void PointHandAt(rf::Object* hand, rf::Vec2 control, float above);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowPage(int index);
  void HidePage(int index);
  void PlaceHands();

  bool targetPlaced_ = false;
  bool step4Scheduled_ = false;
};

}  // namespace game
