#pragma once
// The end of a survival run (the first OnEndGame of the scene): weapons stop, the records are
// kept ("TimeHigh", "TurnHigh"), the battle clock freezes, and 2.8 s of real time later the
// result screen "UI/UISurvivalWin" opens over the paused fight.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class SurvivalManager;

class SurvivalListener : public rf::Component {
 public:
  static constexpr float kResultDelay = 2.8f;  // real time

  rf::Object* rectHUD = nullptr;
  bool bEnd = false;
  std::string path = "UI/UISurvivalWin";
  rf::Ref<SurvivalManager> survival;  // the run's manager, wired by the scene

  // Stores the records of a run that reached `countTurn` in `seconds`; true when the run
  // reached the previous high turn.
  static bool Record(int countTurn, double seconds);

 protected:
  void Start() override;

 private:
  void OnEndGame(const std::string& payload);
  rf::Connection listener_;
};

}  // namespace game
