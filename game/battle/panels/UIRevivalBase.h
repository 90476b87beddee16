#pragma once
// What the two revival offers share: a 7 second countdown of real time on a ring, a video
// button that revives after a watched video, and exactly one answer, revive or not.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Button;
class Image;
class Label;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UIRevivalBase : public rf::Component {
 public:
  AnimatorPopUpScript* animPop = nullptr;
  rf::Button* btnVideo = nullptr;
  rf::Button* btnSkip = nullptr;
  rf::Object* rectBlock = nullptr;  // covers the buttons while a video runs
  rf::Image* imgFill = nullptr;     // the countdown ring
  rf::Label* txtTime = nullptr;
  float ratio = 1;
  float duration = 7;
  float timer = 0;
  bool bFilling = false;
  bool bReady = false;
  bool bRevival = false;  // a video is running

  void ClickVideo();
  // Skip, or the end of the countdown: the battle is lost.
  void Exit();
  // Whether the offer has been answered.
  bool Answered() const { return answered_; }

  // The panel's look, shared by both offers: title, ring, video and skip buttons.
  static void BuildCommon(rf::Object& root, UIRevivalBase* panel, const std::string& title);

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  virtual void Revive() = 0;
  virtual void NonRevive() = 0;
  // Closes the panel, then revives.
  void ReviveAfterClose();
  void StopCountdown() { bFilling = false; }

 private:
  void StartCountdown();
  void ShowTime();
  void Unblock();
  bool answered_ = false;
};

}  // namespace game
