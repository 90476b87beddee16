/*
 * Takes a single snapshot of the battle at its outcome and later turns it into the trace's result
 * line. Awake clears the damage tally and starts listening for the end of the game; NoteOutcome
 * stores the clock and the health; Finish calls NoteOutcome again for a battle whose event never
 * came, then writes the line and may end the run.
 */
#include "game/battle/BattleReport.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/RunEnd.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "game/fighter/DamageTally.h"
#include "game/fighter/HealthScript.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/LaunchOptions.h"
#include "game/skills/SlowmotionManager.h"

namespace game {
namespace {

std::string Number(double value, int decimals) {
  char buffer[32];
  // NaN and infinity become 0, since JSON has no way to write them.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::isfinite(value) ? value : 0.0);
  return buffer;
}

}  // namespace

void BattleReport::Awake() {
  if (!instance) instance.Reset(this);
  DamageTally::Reset();
  // The outcome's own moment: hazards that still hurt while the K.O. banner runs do not count.
  onEndGame_ = EventDispatcher::Listen(EventID::OnEndGame, [this](const EventParam&) { NoteOutcome(); });
}

void BattleReport::OnDestroy() {
  // Only the report that holds `instance` clears it, so destroying a second one leaves the first
  // reachable.
  if (instance.Get() == this) instance.Reset();
}

void BattleReport::NoteOutcome() {
  // The first call wins: when the event came earlier, the call from Finish changes nothing.
  if (outcomeNoted_) return;
  outcomeNoted_ = true;
  clock_ = SlowmotionManager::timer;
  rf::Object* player = Owner()->GetScene() ? Owner()->GetScene()->FindWithTag("Player") : nullptr;
  auto* health = player ? player->GetComponentInChildren<HealthScript>() : nullptr;
  healthLeft_ = health ? health->Ratio() : 0;
}

std::string BattleReport::PayloadJson(bool win, int stars) const {
  return std::string("{\"result\":\"") + (win ? "W" : "L") + "\",\"stars\":" + std::to_string(stars) +
         ",\"clock\":" + Number(clock_, 2) + ",\"hp_left\":" + Number(win ? healthLeft_ : 0, 3) +
         ",\"revived\":" + (DamageTally::playerRevived ? "true" : "false") +
         ",\"hazard_damage\":" + Number(DamageTally::enemyHazardDamage, 0) +
         ",\"blow_damage\":" + Number(DamageTally::enemyBlowDamage, 0) + "}";
}

void BattleReport::Finish(bool win, int stars) {
  if (finished_) return;
  finished_ = true;
  // Must come before PayloadJson, which reads the clock and health stored here.
  NoteOutcome();
  rf::Trace::State("result", PayloadJson(win, stars));
  ++battlesReported;
  // A limit of 0 or less never ends the run; with 3, the third result does.
  if (LaunchOptions::battles > 0 && battlesReported >= LaunchOptions::battles) rf::RunEnd::RequestNormalEnd();
}

}  // namespace game
