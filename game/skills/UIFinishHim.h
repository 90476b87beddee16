#pragma once
// The finish-him banner ("UI/UIFinishHim"): a "FINISH HIM!" or "FINISH HER!" banner over the
// fight, with a hint under it (its first child) that the skill tutorial hides and shows. Outside
// the tutorial it removes itself after 3 seconds of real time.
#include <functional>

#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class UIFinishHim : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIFinishHim";
  static constexpr float kRemoveSeconds = 3;  // real time

  rf::Object* rectHim = nullptr;
  rf::Object* rectHer = nullptr;

  // Shows the banner for the target's sex; returns the handler that calls OnLastHit. The
  // handler stays safe to call after the banner is gone.
  std::function<void(bool)> SetUp(bool sex, bool bTutorial);
  // Nothing while the banner is disabled; clear false shows the hint again; clear true removes
  // the banner at once.
  void OnLastHit(bool clear);
  void Off();

  rf::Object* Hint() const;

  static void RegisterTemplate();

 private:
  rf::Routine RemoveLater();
  rf::RoutineHandle removal_;
};

}  // namespace game
