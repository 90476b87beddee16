#pragma once
// The battle's start: the ready countdown panel, or (flag bIgnoreReday) straight into the fight.
// During the first-fight tutorial the tutorial manager decides when the countdown appears.
#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class ReadyManager : public rf::Component {
 public:
  static constexpr const char* pathPrefix = "UI/UIReady";

  rf::Object* rectUI = nullptr;
  bool bIgnoreReday = false;
  bool TEST = false;

  void CreateUI();
  void IgnoreReady();
  // The first-fight tutorial runs in this battle: it is still to be played, the battle is no
  // hero trial and no level was asked for on the command line.
  static bool TutorialPending();

 protected:
  void Awake() override;

 private:
  rf::Routine HandToTutorial();
  bool created_ = false;
};

}  // namespace game
