/*
 * Closes a run exactly once. Start subscribes to OnEndGame; the handler raises its end flags,
 * schedules the result screen, stores the records, tells the spawner to stop and drops the
 * subscription. The panel opens later from the scheduled task, when PassTurn is already set.
 */
#include "game/survival/SurvivalListener.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/data/SurvivalData.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/RequireService.h"
#include "game/shell/TaskUtil.h"
#include "game/skills/SlowmotionManager.h"
#include "game/survival/SurvivalManager.h"
#include "game/survival/SurvivalSpawn.h"
#include "game/survival/UISurvivalWin.h"

namespace game {

void SurvivalListener::Start() {
  RequireService(survival.Get(), "SurvivalListener", "SurvivalManager");
  listener_ =
      EventDispatcher::Listen(EventID::OnEndGame, [this](const EventParam& p) { OnEndGame(p.Text()); });
}

// A record is stored only when beaten, but equalling the turn counts as passed. With a high turn
// of 4, reaching 5 stores it and returns true, 4 returns true without storing, 3 returns false.
bool SurvivalListener::Record(int countTurn, double seconds) {
  if (seconds > SurvivalData::TimeHigh()) SurvivalData::SetTimeHigh(static_cast<float>(seconds));
  int before = SurvivalData::TurnHigh();
  if (countTurn > before) {
    SurvivalData::SetTurnHigh(countTurn);
    rf::Log::Info("ssss" + std::to_string(countTurn));
  } else {
    rf::Log::Info("ssss chua qua" + std::to_string(countTurn));
  }
  return countTurn >= before;
}

void SurvivalListener::OnEndGame(const std::string& payload) {
  if (bEnd) return;
  PlayerLogic::bEndWeapon = true;
  bEnd = true;
  SurvivalManager* manager = survival.Get();
  // Other payloads still record the run and freeze the clock, but open no result screen.
  if (payload == "SURVIVAL") {
    TaskUtil::Schedule(
        this,
        [this] {
          // Fetched again because the manager may be gone when the delay is over.
          if (SurvivalManager* m = survival.Get()) m->StopMusic();
          BadLogic::PAUSE(PauseHolder::ResultPanel);
          rf::Object* result = rf::Templates::Instantiate(path, rectHUD);
          if (auto* win = result ? result->GetComponent<UISurvivalWin>() : nullptr) win->survival = survival;
        },
        kResultDelay);
  }
  int countTurn = manager && manager->survivalSpawn ? manager->survivalSpawn->countTurn : 0;
  bool passed = Record(countTurn, SlowmotionManager::timer);
  if (manager) {
    // Turns are counted from 0, so the log adds 1.
    rf::Log::Info("Survival run over: turn " + std::to_string(countTurn + 1) + ", " +
                  std::to_string(manager->survivalSpawn ? manager->survivalSpawn->numberKill : 0) +
                  " kills, " + std::to_string(manager->peakEnemies) + " enemies at most at once");
  }
  if (manager) manager->PassTurn = passed;
  if (manager && manager->survivalSpawn) manager->survivalSpawn->bEnd = true;
  EventDispatcher::Post(EventID::PauseButton, false);
  listener_.Disconnect();
  EventDispatcher::Post(EventID::SlowMotion, EventParam("FreezeTime"));
}

}  // namespace game
