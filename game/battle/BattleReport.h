#pragma once
// The battle's result line for tools: when the outcome is known it notes the battle clock and
// the player's health; when the panel has rated and paid the battle it writes
// {"kind":"state","name":"result","payload":{...}} to the trace and counts the battle, so a run
// started with --battles N ends after N results.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"

namespace game {

class BattleReport : public rf::Component {
 public:
  static BattleReport* Instance() { return instance.Get(); }

  // The panel's verdict: stars 0 for a lost battle. The first call of a battle counts.
  void Finish(bool win, int stars);
  // The payload of the result line (also what a test reads).
  std::string PayloadJson(bool win, int stars) const;

  // Results written in this process, for --battles.
  static inline int battlesReported = 0;
  static void ResetStatics() {
    instance.Reset();
    battlesReported = 0;
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void NoteOutcome();
  rf::Connection onEndGame_;
  bool outcomeNoted_ = false;
  bool finished_ = false;
  double clock_ = 0;
  float healthLeft_ = 0;
  static inline rf::Ref<BattleReport> instance;
};

inline const rf::ProcessReset resetBattleReport{&BattleReport::ResetStatics};

}  // namespace game
