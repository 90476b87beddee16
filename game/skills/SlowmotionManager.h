#pragma once
// Owns the game's time scale during a battle, and the battle clock. Anyone asks for slow motion
// by posting EventID::SlowMotion with a text:
//   "T"           slow motion on at the current timeScale, with no end
//   "F"           slow motion off at once (timeScale unchanged)
//   "FreezeTime"  stop the battle clock for good (slow motion untouched)
//   "<d>_<s>"     unless already slow: timeScale = s, slow motion on, and after d seconds of real
//                 time slow motion off and timeScale back to timeScaleOriginal
// Each frame, unless the game is paused, the engine's time scale follows (timeScale while slow,
// 1 otherwise) and the physics step is 0.02 x that scale.
// The battle clock counts whole seconds of game time once the battle is ready (BadLogic.bReady).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "game/shell/EventDispatcher.h"

namespace rf {
class Label;
}

namespace game {

class SlowmotionManager : public rf::Component {
 public:
  // Physics step of one time-scale unit: 50 steps per game second.
  static constexpr float kFixedStepPerScale = 0.02f;

  float timeScale = 0.2f;          // scale while slow motion is on
  float timeScaleOriginal = 0.2f;  // timeScale at start; a timed slow motion returns to it
  bool bSlow = false;
  bool bFreezeTime = false;     // the battle clock is stopped for good
  rf::Ref<rf::Label> textTime;  // shows the battle clock, may be empty
  // The battle clock in whole seconds of game time, shared by every instance.
  static inline double timer = 0;
  rf::Connection SlowMotion;

  // Handles one request text (the bus handler calls this).
  void HandleRequest(std::string_view text);

  // A timed request "<duration>_<scale>": both unsigned decimals with '.', spaces trimmed.
  struct TimedRequest {
    double duration = 0;
    float scale = 0;
  };
  static std::optional<TimedRequest> ParseTimed(std::string_view text);
  // "mm:ss", each at least two digits.
  static std::string FormatClock(double seconds);

  static void ResetStatics() { timer = 0; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  rf::Routine CountBattleClock();
  rf::Routine EndTimedSlowMotion(double duration, int epoch);
  void ApplyTimeScale() const;

  // Bumped when the manager is disabled: a timed end started before that is dropped.
  int epoch_ = 0;
};

inline const rf::ProcessReset resetSlowmotionManager{&SlowmotionManager::ResetStatics};

}  // namespace game
