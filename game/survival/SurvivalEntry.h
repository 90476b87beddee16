#pragma once
// The way into survival from the menu: while survival is locked the lock notice
// ("UI/UISurvivalLock") shows over the menu; once it is open the entry screen loads over it.
// The menu also reopens the entry screen half a second after it starts when a result screen
// asked for another run (BadLogic.bSurvivalReady).
#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class UISurvivalLock : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UISurvivalLock";
  void Exit();

 protected:
  void Start() override;
};

class SurvivalEntry : public rf::Component {
 public:
  static constexpr float kReopenDelay = 0.5f;  // real time

  // The menu's survival button: the lock notice under `popupParent`, or the entry screen.
  static void Open(rf::Object* popupParent);
  static void RegisterTemplates();

 protected:
  void Start() override;
};

}  // namespace game
